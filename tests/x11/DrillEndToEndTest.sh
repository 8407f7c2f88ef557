#!/usr/bin/env bash
# Runs the end-to-end drill inside a private D-Bus session with the
# accessibility bus switched on, as a screen reader switches it on.
set -euo pipefail
program="$1"
if [ -z "${ZORBIX_OWN_BUS:-}" ]; then
    exec env ZORBIX_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/x11-session.sh"
start_x_session

start_accessibility_bus

/usr/bin/python3 "$(dirname "$0")/drill_end_to_end.py" "$program"
