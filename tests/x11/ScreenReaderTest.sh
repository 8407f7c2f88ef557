#!/usr/bin/env bash
# A real screen reader (Orca) on the real program: it names the answer box,
# speaks the verdict when the focus arrives on "Beenden", announces the
# error box as an alert with its message, repeats no old verdict, and the
# program ends cleanly.
set -euo pipefail
program="$1"
source "$(dirname "$0")/x11-session.sh"
in_own_dbus_session "$@"
start_x_session
start_accessibility_bus
export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"

speech="$SESSION_DIR/orca.log"
HOME="$SESSION_DIR" /usr/bin/python3 "$(dirname "$0")/orca_with_live_log.py" "$speech" >"$SESSION_DIR/orca.out" 2>&1 &
SESSION_PIDS+=($!)

spoken() { grep -o "SPEECH OUTPUT: '.*'" "$speech" 2>/dev/null | sed -E "s/^SPEECH OUTPUT: '(.*)'$/\1/" || true; }
wait_spoken() { # wait_spoken PATTERN [COUNT]
    for _ in $(seq 200); do
        [ "$(spoken | grep -cF -- "$1")" -ge "${2:-1}" ] && return 0
        sleep 0.1
    done
    echo "--- spoken so far:"; spoken; tail -8 "$speech"; grep -c . "$speech"
    fail "never spoken: $1"
}

wait_spoken "Screen reader on."
start_program "$program"
wait_spoken "Ergebnis text."

xdotool type --delay 60 "0"
xdotool key Tab
wait_spoken "Beenden push button."
wrong_prefix=$(fact wrong "")
wait_spoken "$wrong_prefix"

xdotool key Tab
wait_spoken "Ergebnis text." 2
xdotool type --delay 60 "abc"
xdotool key Tab
wait_spoken "alert $(fact errorCaption)."
wait_spoken "$(fact notANumber abc)"
xdotool key Return
wait_spoken "Beenden push button." 2
sleep 1

[ "$(spoken | grep -cF -- "$wrong_prefix")" -eq 1 ] || { spoken; fail "an old verdict was repeated"; }
xdotool key alt+F4
wait_exit "$PROGRAM_PID" 10
[ "$EXIT_STATUS" -eq 0 ] || fail "exit code $EXIT_STATUS"
echo "PASS"
