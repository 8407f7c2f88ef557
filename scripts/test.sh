#!/usr/bin/env bash
# Sets up, builds and runs every test: the house style checked, the plain build, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# fuzzing run of the number conversion; then the Windows program, cross-built,
# and its tests under Wine; then the program for the web browser, and its
# tests in Chromium, WebKit and Firefox; and last, the release built twice
# to the same bytes, the second time with everything reprotest can vary.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

status=0
run() {
    local name="$1"
    shift
    echo "== $name"
    if ! "$@"; then
        echo "== $name: FAILED"
        status=1
    fi
}

# The house style (.clang-format) holds in every source and test; the
# page's JavaScript passes its linter.
run "format" bash -c "find src tests packaging bench -name '*.cpp' -o -name '*.h' | xargs clang-format --dry-run -Werror"
run "lint" npx --no-install eslint

for preset in test asan fuzz windows web; do
    run "$preset build" scripts/build.sh "$preset"
    run "$preset tests" ctest --preset "$preset"
done
# The release, built twice by reprotest: the same bytes in every file.
run "release" tests/packaging/release-reproducible.sh
exit $status
