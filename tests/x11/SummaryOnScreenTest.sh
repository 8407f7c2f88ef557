#!/usr/bin/env bash
# The real program on a real X server: "Beenden" puts the summary on the
# screen, holds it for four seconds and ends the program with exit code 0.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x11-session.sh"
start_x_session

start_program "$program"
pid=$PROGRAM_PID
window=$MAIN_WINDOW

# Nothing answered yet: Tab from the empty answer box brings the error box;
# Enter closes it and leaves the focus on "Beenden".
xdotool key Tab
wait_for_window "^pzorbix$" >/dev/null || fail "no error box"
xdotool key Return
for _ in $(seq 50); do window_gone "^pzorbix$" && break; sleep 0.1; done
sleep 0.3

read -r x y < <(client_origin "$window")
panel=($((x + 24 + 2)) $((y + 64 + 2)) 437 37) # inside the bevel
shoot "$X_SESSION_DIR/before.png"
before=$(dark_pixels "$X_SESSION_DIR/before.png" "${panel[@]}")

start=$(date +%s.%N)
xdotool key space
sleep 1.5
shoot "$X_SESSION_DIR/during.png"
during=$(dark_pixels "$X_SESSION_DIR/during.png" "${panel[@]}")
kill -0 "$pid" 2>/dev/null || fail "ended before the pause was over"

wait_exit "$pid" 10
status=$EXIT_STATUS
held=$(echo "$(date +%s.%N) - $start" | bc)

echo "panel before: $before dark pixels, during the pause: $during; held ${held}s; exit code $status"
[ "$status" -eq 0 ] || fail "exit code $status"
[ "$before" -lt 20 ] || fail "panel not empty before"
[ "$during" -gt 300 ] || fail "no summary on the screen during the pause"
awk -v h="$held" 'BEGIN { exit !(h >= 4.0 && h < 7.0) }' || fail "held ${held}s instead of four"
if [ -n "${ZORBIX_SCREENSHOTS:-}" ]; then cp "$X_SESSION_DIR/during.png" "$ZORBIX_SCREENSHOTS/summary-during-pause.png"; fi
echo "PASS"
