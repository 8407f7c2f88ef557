# Sourced by the tests and benchmarks that run the real program on a private
# desktop session: its folder and processes, cleaned up on exit, and what
# every such test needs.

SESSION_DIR=$(mktemp -d)
SESSION_PIDS=()

stop_session() {
    for pid in "${SESSION_PIDS[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    # A browser's helper processes outlive it for a moment and may still
    # write into its profile: the folder goes once they have let go of it.
    for _ in $(seq 100); do
        rm -rf "$SESSION_DIR" 2>/dev/null && return 0
        sleep 0.1
    done
    rm -rf "$SESSION_DIR"
}
trap stop_session EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# wait_until WHAT COMMAND...: until COMMAND succeeds. The limit, a minute,
# only ends a test that has already failed: a busy machine is slow, not wrong.
wait_until() {
    local what="$1"
    shift
    for _ in $(seq 1200); do
        "$@" >/dev/null 2>&1 && return 0
        sleep 0.05
    done
    fail "never happened: $what"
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
        "$(dirname "${BASH_SOURCE[0]}")" "$@"
}

# in_own_dbus_session ARGS...: runs the calling test again inside a private
# D-Bus session, so that its accessibility bus is its own
in_own_dbus_session() {
    if [ -z "${ZORBIX_OWN_BUS:-}" ]; then
        rm -rf "$SESSION_DIR" # exec skips the exit trap
        exec env ZORBIX_OWN_BUS=1 dbus-run-session -- bash "$0" "$@"
    fi
}

# start_accessibility_bus: the AT-SPI bus of this D-Bus session, switched
# on as a screen reader switches it on
start_accessibility_bus() {
    /usr/libexec/at-spi-bus-launcher --launch-immediately >"$SESSION_DIR/atspi.log" 2>&1 &
    SESSION_PIDS+=($!)
    wait_until "the accessibility bus" \
        dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
        org.freedesktop.DBus.Properties.Set string:org.a11y.Status string:IsEnabled variant:boolean:true >/dev/null
}
