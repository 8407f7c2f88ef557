#!/usr/bin/env bash
# Branch coverage, by the plain tests, of the code that is the same on every
# toolkit: the run-time functions, the class library's shared files and the
# drill. Built in a tree of its own (build-coverage), so that the presets'
# trees are untouched. Branches of exception handling and ones the compiler
# proves unreachable are left out: they are not the program's decisions.
#   scripts/coverage.sh [gcovr option...]    e.g. --html-details coverage.html
set -euo pipefail
cd "$(dirname "$0")/.."
tree=build-coverage
cmake --preset test -B "$tree" -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS=--coverage \
    -DCMAKE_EXE_LINKER_FLAGS=--coverage >/dev/null
cmake --build "$tree"
find "$tree" -name '*.gcda' -delete
ctest --test-dir "$tree" --output-on-failure
gcovr --root . --object-directory "$tree" --branches --exclude-throw-branches --exclude-unreachable-branches \
    --filter 'src/runtime/' --filter 'src/forms/[^/]*$' --filter 'src/program/' --print-summary "$@"
