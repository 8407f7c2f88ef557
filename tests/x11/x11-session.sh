# Sourced by the X tests: a private X server with a window manager, and
# helpers to find windows and read the screen.

X_SESSION_DIR=$(mktemp -d)
X_PIDS=()

stop_x_session() {
    for pid in "${X_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$X_SESSION_DIR"
}
trap stop_x_session EXIT

# start_x_session [--no-wm] [screen geometry]
start_x_session() {
    local wm=1
    if [ "${1:-}" = "--no-wm" ]; then wm=0; shift; fi
    local geometry="${1:-1024x768x24}"
    exec 3>"$X_SESSION_DIR/display"
    Xvfb -displayfd 3 -screen 0 "$geometry" -nolisten tcp >"$X_SESSION_DIR/xvfb.log" 2>&1 &
    X_PIDS+=($!)
    exec 3>&-
    for _ in $(seq 100); do
        [ -s "$X_SESSION_DIR/display" ] && break
        sleep 0.05
    done
    export DISPLAY=":$(head -n1 "$X_SESSION_DIR/display")"
    unset WAYLAND_DISPLAY
    export QT_QPA_PLATFORM=xcb
    if [ $wm -eq 1 ]; then
        openbox --sm-disable >"$X_SESSION_DIR/openbox.log" 2>&1 &
        X_PIDS+=($!)
        for _ in $(seq 100); do
            xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
            sleep 0.05
        done
    fi
}

# wait_for_window NAME-REGEX: prints the id of the visible window so named
wait_for_window() {
    timeout 20 xdotool search --sync --onlyvisible --name "$1" | head -n1
}

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_exit PID SECONDS: waits for the program to end and sets
# EXIT_STATUS; fails if it is still running after SECONDS.
wait_exit() {
    local pid="$1" limit="$2"
    for _ in $(seq $((limit * 20))); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    if kill -0 "$pid" 2>/dev/null; then
        kill "$pid"
        fail "still running after ${limit}s"
    fi
    EXIT_STATUS=0
    wait "$pid" || EXIT_STATUS=$?
}

# fact KEY [ARGS...]: a text the user sees, from the facts every test shares,
# with %1, %2 ... filled in
fact() {
    /usr/bin/python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from drill_facts import fact; print(fact(*sys.argv[2:]))' \
        "$(dirname "${BASH_SOURCE[0]}")/../support" "$@"
}

# start_program PROGRAM: starts it, sets PROGRAM_PID and MAIN_WINDOW once
# its window is on the screen
start_program() {
    "$1" &
    PROGRAM_PID=$!
    MAIN_WINDOW=$(wait_for_window "^$(fact caption)$") || fail "no window"
    sleep 0.5
}

# in_own_dbus_session ARGS...: runs the calling test again inside a private
# D-Bus session, so that its accessibility bus is its own
in_own_dbus_session() {
    if [ -z "${ZORBIX_OWN_BUS:-}" ]; then
        rm -rf "$X_SESSION_DIR" # exec skips the exit trap
        exec env ZORBIX_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
    fi
}

# start_accessibility_bus: the AT-SPI bus of this D-Bus session, switched
# on as a screen reader switches it on
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$X_SESSION_DIR/atspi.log" 2>&1 &
    X_PIDS+=($!)
    for _ in $(seq 100); do
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
            >/dev/null 2>&1 && break
        sleep 0.05
    done
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}
