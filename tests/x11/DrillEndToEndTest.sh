#!/usr/bin/env bash
# Runs the end-to-end drill inside a private D-Bus session with the
# accessibility bus switched on, as a screen reader switches it on.
set -euo pipefail
program="$1"
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${ZORBIX_OWN_BUS:-}" ]; then
    exec env ZORBIX_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
fi
source "$(dirname "$0")/x11-session.sh"
start_x_session

/usr/libexec/at-spi-bus-launcher --launch-immediately >"$X_SESSION_DIR/atspi.log" 2>&1 &
X_PIDS+=($!)
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.05
done
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null

/usr/bin/python3 "$(dirname "$0")/drill_end_to_end.py" "$program"
