#!/usr/bin/env bash
# Runs the end-to-end drill inside a private D-Bus session with the
# accessibility bus switched on, as a screen reader switches it on. With
# --no-wm the X server has no window manager, as a kiosk session runs it.
set -euo pipefail
wm=()
if [ "$1" = "--no-wm" ]; then wm=(--no-wm); shift; fi
program="$1"
source "$(dirname "$0")/x11-session.sh"
in_own_dbus_session "${wm[@]}" "$@"
start_x_session "${wm[@]}"

start_accessibility_bus

/usr/bin/python3 "$(dirname "$0")/drill_end_to_end.py" "${wm[@]}" "$program"
