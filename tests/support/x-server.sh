#!/usr/bin/env bash
# x-server.sh GEOMETRY LOG: a private Xvfb display, until this script is
# stopped (SIGTERM); prints the display's name once it answers.
# The server never resets: one that resets as its last client leaves makes
# its listening sockets anew if their file is gone, and a server starting
# beside it removes that file as it looks for a free display; a client
# connecting meanwhile is cut off ("Failed to open the display", four
# starts in 150, thirty side by side; none with -noreset).
set -euo pipefail
geometry="$1" log="$2"
number=$(mktemp)
Xvfb -displayfd 3 -screen 0 "$geometry" -noreset -nolisten tcp >"$log" 2>&1 3>"$number" &
pid=$!
stop_server() {
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    rm -f "$number"
}
trap stop_server EXIT
trap 'exit 0' TERM INT HUP
# The limit, two minutes, only ends a start that has already failed: a busy
# machine is slow, not wrong.
for _ in $(seq 2400); do
    [ -s "$number" ] && break
    kill -0 "$pid" 2>/dev/null || { echo "the X server ended at start (see $log)" >&2; exit 1; }
    sleep 0.05
done
[ -s "$number" ] || { echo "the X server chose no display (see $log)" >&2; exit 1; }
echo ":$(head -n1 "$number")"
wait "$pid"
