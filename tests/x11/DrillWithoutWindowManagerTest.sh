#!/usr/bin/env bash
# The drill on an X server without a window manager, as a kiosk session
# runs it: nothing but the program gives its window the keyboard.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x11-session.sh"
in_own_dbus_session "$@"
start_x_session --no-wm

start_accessibility_bus

/usr/bin/python3 "$(dirname "$0")/drill_end_to_end.py" --no-wm "$program"
