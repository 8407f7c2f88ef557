#!/usr/bin/env bash
# Time to the first painted frame and peak memory: the program against a
# bare Qt window with one label, in turns on one private X server.
#   bench/startup.sh [RUNS]      (default 15 runs each, after one warm-up)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
build=build-bench
scripts/build.sh bench >/dev/null

source tests/x11/x11-session.sh
start_x_session --no-wm
export XDG_RUNTIME_DIR="$SESSION_DIR"

program="$build/src/program/pZorbix"
bare="$build/bench/bare_window"
measure() { "$build/bench/first_frame" "$1"; }

source bench/first-frame-runs.sh
first_frame_runs "$runs" measure program="$program" bare="$bare"

fp=$(median "${frames[program]}"); fb=$(median "${frames[bare]}")
cp=$(median "${cpu[program]}"); cb=$(median "${cpu[bare]}")
mp=$(median "${rss[program]}"); mb=$(median "${rss[bare]}")
row() { printf '%-14s %18s %20s %16s\n' "$@"; }
row "" "first frame (ms)" "CPU to frame (ms)" "peak RSS (kB)"
row "pZorbix" "$fp" "$cp" "$mp"
row "bare window" "$fb" "$cb" "$mb"
row "ratio" "$(ratio "$fp" "$fb")" "$(ratio "$cp" "$cb")" "$(ratio "$mp" "$mb")"
echo "($runs runs each, medians; all program runs: ${frames[program]}; bare: ${frames[bare]})"
