#!/usr/bin/env bash
# Alt+F4 through the window manager ends the program at once, with exit
# code 0, neither checking the waiting answer nor summing up.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x11-session.sh"
start_x_session

start_program "$program"
pid=$PROGRAM_PID
window=$MAIN_WINDOW
xdotool type --delay 50 "abc"

start=$(date +%s.%N)
xdotool key alt+F4
wait_exit "$pid" 5
status=$EXIT_STATUS
took=$(echo "$(date +%s.%N) - $start" | bc)

echo "ended after ${took}s with exit code $status"
[ "$status" -eq 0 ] || fail "exit code $status"
awk -v t="$took" 'BEGIN { exit !(t < 2.0) }' || fail "took ${took}s: an error box or a pause came first"
echo "PASS"
