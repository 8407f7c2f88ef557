#!/usr/bin/env bash
# Runs the end-to-end drill inside a private D-Bus session with the
# accessibility bus switched on, as a screen reader switches it on.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x11-session.sh"
in_own_dbus_session "$@"
start_x_session

start_accessibility_bus

/usr/bin/python3 "$(dirname "$0")/drill_end_to_end.py" "$program"
