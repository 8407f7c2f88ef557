# Sourced by the Wayland tests: sway on a headless output, with a pointer and
# a keyboard plugged into its seat, and the program's clients pointed at it.

source "$(dirname "${BASH_SOURCE[0]}")/../support/desktop-session.sh"

# sway will not run as root; then it runs as a user of its own.
COMPOSITOR_USER=zorbix-compositor

# start_wayland_session SEAT-DEVICES [SWAY-CONFIG-LINES...]
start_wayland_session() {
    local devices="$1"
    shift
    local runtime="$SESSION_DIR/compositor" as_compositor=()
    mkdir -m 700 "$runtime"
    printf '%s\n' "output HEADLESS-1 resolution 1024x768" "$@" >"$runtime/config"
    if [ "$(id -u)" -eq 0 ]; then
        id "$COMPOSITOR_USER" >/dev/null 2>&1 ||
            useradd --system --no-create-home --shell /usr/sbin/nologin "$COMPOSITOR_USER"
        chmod 711 "$SESSION_DIR"
        chown -R "$COMPOSITOR_USER:" "$runtime"
        as_compositor=(runuser -u "$COMPOSITOR_USER" --)
    fi
    "${as_compositor[@]}" env HOME="$runtime" XDG_RUNTIME_DIR="$runtime" \
        WLR_BACKENDS=headless WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 \
        sway --config "$runtime/config" >"$SESSION_DIR/sway.log" 2>&1 &
    SESSION_PIDS+=($!)
    local socket=""
    for _ in $(seq 200); do
        socket=$(find "$runtime" -maxdepth 1 -type s -name 'wayland-*' | head -n1)
        [ -n "$socket" ] && [ -n "$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*')" ] && break
        sleep 0.05
    done
    [ -n "$socket" ] || { cat "$SESSION_DIR/sway.log"; fail "sway did not start"; }
    export WAYLAND_DISPLAY="$socket"
    SWAYSOCK=$(find "$runtime" -maxdepth 1 -type s -name 'sway-ipc.*' | head -n1)
    export SWAYSOCK
    export QT_QPA_PLATFORM=wayland
    export XDG_RUNTIME_DIR="$SESSION_DIR/client"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    unset DISPLAY

    coproc DEVICES { "$devices"; }
    SESSION_PIDS+=("$DEVICES_PID")
    local ready=""
    read -r -t 10 ready <&"${DEVICES[0]}" || true
    [ "$ready" = "ready" ] || fail "no pointer and keyboard for the seat"
}
