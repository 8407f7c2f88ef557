#!/usr/bin/env bash
# wine-run.sh [--dpi DPI] PROGRAM [ARGS...]: runs a Windows program in the
# tests' Wine session, passing its exit code on; with --dpi at that DPI,
# which is set back to 96 afterwards. A fault of the heap, or an exception
# that Wine swallows, fails it.
set -euo pipefail
here="$(dirname "$0")"
# shellcheck disable=SC1091
source "$ZORBIX_WINE_SESSION/env"

# watched PROGRAM [ARGS...]: the program under Wine's heap checks; what Wine
# says goes on to standard error as it comes, in its order with the
# program's other output, and into a log: a fault it reports fails the run.
# Another program of Wine's (the desktop's) may inherit the stream and keep
# it open, so its end is not awaited: a line of its own marks where the
# program's part ends, and is not passed on.
watched() {
    local log status=0 end="zorbix-wine-run-end-$$-$RANDOM"
    log="$(mktemp)"
    exec 3> >(while IFS= read -r line; do
        if [ "$line" = "$end" ]; then
            touch "$log.end"
            continue
        fi
        printf '%s\n' "$line" >&2
        printf '%s\n' "$line" >>"$log"
    done)
    WINEDEBUG="$ZORBIX_WATCHED_WINEDEBUG" wine "$@" 2>&3 || status=$?
    echo "$end" >&3
    while [ ! -e "$log.end" ]; do sleep 0.01; done
    if grep -qE "$ZORBIX_WINE_FAULTS" "$log"; then
        echo "FAIL: Wine reported a fault of the heap or a swallowed exception:" >&2
        grep -E "$ZORBIX_WINE_FAULTS" "$log" | sort | uniq -c | head >&2
        status=1
    fi
    rm -f "$log" "$log.end"
    return $status
}

if [ "${1:-}" = "--dpi" ]; then
    bash "$here/set-dpi.sh" "$2"
    shift 2
    trap 'bash "$here/set-dpi.sh" 96' EXIT
fi
status=0
watched "$@" || status=$?
exit $status
