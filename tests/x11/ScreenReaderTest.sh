#!/usr/bin/env bash
# A real screen reader (Orca) on the real program: what a blind pupil hears
# through the whole drill (tests/support/screen-reader.sh), and the program
# ends cleanly after the summary.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x11-session.sh"
source "$(dirname "$0")/../support/screen-reader.sh"
in_own_dbus_session "$@"
start_x_session
start_accessibility_bus
start_screen_reader
listen_from_now
start_program "$program"
hear_the_drill qt
wait_exit "$PROGRAM_PID" 10
[ "$EXIT_STATUS" -eq 0 ] || fail "exit code $EXIT_STATUS"
echo "PASS"
