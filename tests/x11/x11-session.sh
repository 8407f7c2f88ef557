# Sourced by the X tests: a private X server with a window manager, and
# a helper to start the program on it.

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop-session.sh"

# start_x_session [--no-wm] [screen geometry]
start_x_session() {
    local wm=1
    if [ "${1:-}" = "--no-wm" ]; then wm=0; shift; fi
    local geometry="${1:-1024x768x24}"
    exec 3>"$SESSION_DIR/display"
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp >"$SESSION_DIR/xvfb.log" 2>&1 &
    SESSION_PIDS+=($!)
    exec 3>&-
    wait_until "the X server" test -s "$SESSION_DIR/display"
    export DISPLAY=":$(head -n1 "$SESSION_DIR/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    if [ $wm -eq 1 ]; then
        openbox --sm-disable >"$SESSION_DIR/openbox.log" 2>&1 &
        SESSION_PIDS+=($!)
        wait_until "the window manager" bash -c 'xprop -root _NET_SUPPORTING_WM_CHECK | grep -q "window id"'
    fi
}

# start_program PROGRAM: starts it and sets PROGRAM_PID once its window is
# on the screen; what comes next waits for what it needs of the window
start_program() {
    "$1" &
    PROGRAM_PID=$!
    timeout 60 xdotool search --sync --onlyvisible --name "^$(fact caption)$" >/dev/null || fail "no window"
}
