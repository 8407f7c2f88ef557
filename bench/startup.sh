#!/usr/bin/env bash
# Time to the first painted frame and peak memory: the program against a
# bare Qt window with one label, in turns on one private X server.
#   bench/startup.sh [RUNS]      (default 15 runs each, after one warm-up)
set -euo pipefail
cd "$(dirname "$0")/.."
runs="${1:-15}"
build=build-bench
scripts/build.sh "$build" -DZORBIX_BENCHMARKS=ON -DZORBIX_TESTS=OFF -DCMAKE_BUILD_TYPE=Release >/dev/null

source tests/x11/x11-session.sh
start_x_session --no-wm
export XDG_RUNTIME_DIR="$X_SESSION_DIR"

program="$build/src/program/pZorbix"
bare="$build/bench/bare_window"
measure() { "$build/bench/first_frame" "$1"; }

declare -A frames rss
for name in program bare; do frames[$name]=""; rss[$name]=""; done
measure "$program" >/dev/null
measure "$bare" >/dev/null
for _ in $(seq "$runs"); do
    for name in program bare; do
        line=$(measure "${!name}")
        frames[$name]+="$(sed -E 's/.*first_frame_ms=([0-9.]+).*/\1/' <<<"$line") "
        rss[$name]+="$(sed -E 's/.*max_rss_kb=([0-9]+).*/\1/' <<<"$line") "
    done
done

median() { tr ' ' '\n' <<<"$1" | grep . | sort -n | awk '{a[NR]=$1} END {print (NR%2 ? a[(NR+1)/2] : (a[NR/2]+a[NR/2+1])/2)}'; }
fp=$(median "${frames[program]}"); fb=$(median "${frames[bare]}")
mp=$(median "${rss[program]}"); mb=$(median "${rss[bare]}")
printf '%-14s %18s %16s\n' "" "first frame (ms)" "peak RSS (kB)"
printf '%-14s %18s %16s\n' "pZorbix" "$fp" "$mp"
printf '%-14s %18s %16s\n' "bare window" "$fb" "$mb"
printf '%-14s %18s %16s\n' "ratio" "$(awk -v a="$fp" -v b="$fb" 'BEGIN{printf "%.3f", a/b}')" \
    "$(awk -v a="$mp" -v b="$mb" 'BEGIN{printf "%.3f", a/b}')"
echo "($runs runs each, medians; all program runs: ${frames[program]}; bare: ${frames[bare]})"
