#!/usr/bin/env bash
# The Windows program under Wine: time to its first painted frame and peak
# memory, in turns in one Wine session with a persistent server, against a
# bare Windows API window with one label, plain and with the program's own
# manifest (the system's visual style, common controls 6, DPI per monitor:
# what every themed Windows program loads); and the size of the .exe.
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
themed=build-windows/bench/bare_window_themed.exe
measure() { build-bench/bench/first_frame wine "$1"; }

source bench/first-frame-runs.sh
first_frame_runs "$runs" measure program="$program" bare="$bare" themed="$themed"

fp=$(median "${frames[program]}"); fb=$(median "${frames[bare]}"); ft=$(median "${frames[themed]}")
mp=$(median "${rss[program]}"); mb=$(median "${rss[bare]}"); mt=$(median "${rss[themed]}")
row() { printf '%-26s %18s %16s %14s\n' "$@"; }
row "" "first frame (ms)" "peak RSS (kB)" ".exe (bytes)"
row "pZorbix.exe" "$fp" "$mp" "$(stat -c %s "$program")"
row "bare window" "$fb" "$mb" "$(stat -c %s "$bare")"
row "bare window, same manifest" "$ft" "$mt" "$(stat -c %s "$themed")"
row "ratio to the bare window" "$(ratio "$fp" "$fb")" "$(ratio "$mp" "$mb")" ""
row "ratio to the same manifest" "$(ratio "$fp" "$ft")" "$(ratio "$mp" "$mt")" ""
echo "($runs runs each under Wine, medians; target: at most 1.10 x the bare window with the same manifest)"
echo "(program: ${frames[program]}; bare: ${frames[bare]}; same manifest: ${frames[themed]})"
