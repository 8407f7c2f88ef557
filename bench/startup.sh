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
export XDG_RUNTIME_DIR="$X_SESSION_DIR"

program="$build/src/program/pZorbix"
bare="$build/bench/bare_window"
measure() { "$build/bench/first_frame" "$1"; }

declare -A frames cpu rss
for name in program bare; do frames[$name]=""; cpu[$name]=""; rss[$name]=""; done
measure "$program" >/dev/null
measure "$bare" >/dev/null
for _ in $(seq "$runs"); do
    for name in program bare; do
        line=$(measure "${!name}")
        frames[$name]+="$(sed -E 's/.*first_frame_ms=([0-9.]+).*/\1/' <<<"$line") "
        cpu[$name]+="$(sed -E 's/.*cpu_ms=([0-9.]+).*/\1/' <<<"$line") "
        rss[$name]+="$(sed -E 's/.*max_rss_kb=([0-9]+).*/\1/' <<<"$line") "
    done
done

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN{printf "%.3f", a/b}'; }
fp=$(median "${frames[program]}"); fb=$(median "${frames[bare]}")
cp=$(median "${cpu[program]}"); cb=$(median "${cpu[bare]}")
mp=$(median "${rss[program]}"); mb=$(median "${rss[bare]}")
row() { printf '%-14s %18s %20s %16s\n' "$@"; }
row "" "first frame (ms)" "CPU to frame (ms)" "peak RSS (kB)"
row "pZorbix" "$fp" "$cp" "$mp"
row "bare window" "$fb" "$cb" "$mb"
row "ratio" "$(ratio "$fp" "$fb")" "$(ratio "$cp" "$cb")" "$(ratio "$mp" "$mb")"
echo "($runs runs each, medians; all program runs: ${frames[program]}; bare: ${frames[bare]})"
