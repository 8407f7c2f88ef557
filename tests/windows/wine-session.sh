#!/usr/bin/env bash
# wine-session.sh start|stop DIR [--no-wm]: brings up (or down) what the
# Windows tests run in: Xvfb with openbox (or, with --no-wm, bare), a fresh
# Wine prefix in DIR, a persistent wineserver. DIR/env holds what a test
# needs to join it.
set -euo pipefail
action="$1" dir="$2" wm=1
[ "${3:-}" = "--no-wm" ] && wm=0

stop() {
    [ -f "$dir/env" ] || return 0
    # shellcheck disable=SC1091
    source "$dir/env"
    WINEPREFIX="$WINEPREFIX" wineserver -k 2>/dev/null || true
    for pid in $(cat "$dir/pids" 2>/dev/null); do kill "$pid" 2>/dev/null || true; done
    rm -f "$dir/env" "$dir/pids"
}

if [ "$action" = stop ]; then
    stop
    exit 0
fi

stop
mkdir -p "$dir"
rm -rf "$dir/prefix"
exec 3>"$dir/display"
setsid Xvfb -displayfd 3 -screen 0 1600x1200x24 -nolisten tcp >"$dir/xvfb.log" 2>&1 &
echo $! >"$dir/pids"
exec 3>&-
# The limits, two minutes, only end a session that has already failed: a
# busy machine is slow, not wrong.
for _ in $(seq 2400); do [ -s "$dir/display" ] && break; sleep 0.05; done
[ -s "$dir/display" ] || { echo "no X server" >&2; exit 1; }
display=":$(head -n1 "$dir/display")"
if [ $wm -eq 1 ]; then
    DISPLAY="$display" setsid openbox --sm-disable >"$dir/openbox.log" 2>&1 &
    echo $! >>"$dir/pids"
    for _ in $(seq 2400); do
        DISPLAY="$display" xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
        sleep 0.05
    done
fi

cat >"$dir/env" <<ENV
export DISPLAY=$display
export WINEPREFIX=$dir/prefix
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# What a test's program runs with: Wine checks its heap (and fills what is
# freed, so that a use after free reads garbage) and says when it swallows
# an exception, as it does one raised in a window procedure called back
# from the system. Any such line fails the test.
export ZORBIX_WATCHED_WINEDEBUG="-all,err+heap,warn+heap,err+seh"
export ZORBIX_WINE_FAULTS=":(err|warn):heap:|:err:seh:"
ENV
# shellcheck disable=SC1091
source "$dir/env"
# The persistent server first, in the empty prefix: one started after
# wineboot finds wineboot's own still lingering, gives up, and every
# program start then brings Wine's services up again.
mkdir -p "$WINEPREFIX"
setsid wineserver -p >"$dir/wineserver.log" 2>&1
wineboot -i >"$dir/wineboot.log" 2>&1
echo "Wine session on $DISPLAY in $WINEPREFIX"
