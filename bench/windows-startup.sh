#!/usr/bin/env bash
# The Windows program under Wine: time to its first painted frame and peak
# memory, against a bare Windows API window with one label, in turns in one
# Wine session; and the size of the .exe.
#   bench/windows-startup.sh [RUNS]      (default 15 runs each, after one warm-up)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
scripts/build.sh bench >/dev/null
scripts/build.sh windows >/dev/null

session=$(mktemp -d)
trap 'bash tests/windows/wine-session.sh stop "$session"; rm -rf "$session"' EXIT
# No window manager: first_frame watches the top-level windows themselves.
bash tests/windows/wine-session.sh start "$session" --no-wm >/dev/null
# shellcheck disable=SC1091
source "$session/env"

program=build-windows/src/program/pZorbix.exe
bare=build-windows/bench/bare_window.exe
measure() { build-bench/bench/first_frame wine "$1"; }

source bench/first-frame-runs.sh
first_frame_runs "$runs" measure "$program" "$bare"

fp=$(median "${frames[program]}"); fb=$(median "${frames[bare]}")
mp=$(median "${rss[program]}"); mb=$(median "${rss[bare]}")
row() { printf '%-14s %18s %16s %14s\n' "$@"; }
row "" "first frame (ms)" "peak RSS (kB)" ".exe (bytes)"
row "pZorbix.exe" "$fp" "$mp" "$(stat -c %s "$program")"
row "bare window" "$fb" "$mb" "$(stat -c %s "$bare")"
row "ratio" "$(ratio "$fp" "$fb")" "$(ratio "$mp" "$mb")" ""
echo "($runs runs each under Wine, medians; all program runs: ${frames[program]}; bare: ${frames[bare]})"
