#!/usr/bin/env bash
# Runs the end-to-end drill on sway inside a private D-Bus session with the
# accessibility bus switched on.
#   DrillEndToEndTest.sh PROGRAM APP-ID SEAT-DEVICES server-side|client-side
set -euo pipefail
program="$1" app_id="$2" devices="$3" decorations="$4"
source "$(dirname "$0")/wayland-session.sh"
in_own_dbus_session "$@"
if [ "$decorations" = client-side ]; then
    # Floating, as on a desktop that lets Qt draw the title bar.
    start_wayland_session "$devices" \
        "for_window [app_id=\"$app_id\"] floating enable" \
        "for_window [app_id=\"$app_id\"] border csd"
else
    start_wayland_session "$devices"
fi
start_accessibility_bus

/usr/bin/python3 "$(dirname "$0")/drill_end_to_end.py" "$program" "$app_id" "$decorations"
