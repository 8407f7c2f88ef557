#!/usr/bin/env bash
# Sets up, builds and runs every test: the plain build, the same tests
# under AddressSanitizer and UndefinedBehaviorSanitizer, and a short
# fuzzing run of the number conversion.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh

export ASAN_OPTIONS="detect_leaks=1:abort_on_error=0:${ASAN_OPTIONS:-}"
export LSAN_OPTIONS="suppressions=$PWD/tests/sanitizer/lsan.supp:${LSAN_OPTIONS:-}"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:${UBSAN_OPTIONS:-}"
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

run "plain build" scripts/build.sh build
run "plain tests" ctest --test-dir build --output-on-failure
run "sanitizer build" env BUILD_TYPE=Debug scripts/build.sh build-asan -DZORBIX_SANITIZE=ON
run "sanitizer tests" ctest --test-dir build-asan --output-on-failure
run "fuzzer build" env CXX=clang++ scripts/build.sh build-fuzz -DZORBIX_FUZZ=ON -DZORBIX_TESTS=OFF
run "fuzzer run" ctest --test-dir build-fuzz --output-on-failure

exit $status
