#!/usr/bin/env bash
# Where no display can be opened the program says so in one line, naming
# the display it could not reach, and exits with a non-zero code instead of
# aborting.
set -uo pipefail
program="$1"
errors=$(mktemp)
trap 'rm -f "$errors"' EXIT

for display in "" ":99999"; do
    env -u WAYLAND_DISPLAY DISPLAY="$display" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR=/tmp "$program" 2>"$errors"
    status=$?
    lines=$(grep -c . "$errors")
    echo "DISPLAY='$display': exit code $status; $(cat "$errors")"
    if [ "$status" -eq 0 ] || [ "$status" -ge 128 ] || [ "$lines" -ne 1 ] \
        || ! grep -q "^pZorbix: Keine Bildschirmanzeige verfügbar" "$errors" \
        || { [ -n "$display" ] && ! grep -qF -- "$display" "$errors"; }; then
        echo "FAIL"
        exit 1
    fi
done
echo "PASS"
