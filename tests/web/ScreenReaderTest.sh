#!/usr/bin/env bash
# A real screen reader (Orca) on the drill in a real browser window of one
# engine: what a blind pupil hears through the whole drill
# (tests/support/screen-reader.sh), the site served on 127.0.0.1; in
# Chromium the single page from file:// too.
#   ScreenReaderTest.sh chromium|firefox|webkit SITE-FOLDER SINGLE-PAGE
set -euo pipefail
engine="$1" site="$2" page="$3"
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/../x11/x11-session.sh"
source "$here/../support/screen-reader.sh"
in_own_dbus_session "$@"
start_x_session 1024x768x24
start_accessibility_bus
start_screen_reader

/usr/bin/python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$site" >"$SESSION_DIR/server.log" 2>&1 &
SESSION_PIDS+=($!)
wait_until "the site's server" grep -q "port" "$SESSION_DIR/server.log"
url="http://127.0.0.1:$(sed -nE 's/.* port ([0-9]+) .*/\1/p' "$SESSION_DIR/server.log")/"

# open_in_browser URL: the engine's browser, shown on the display, with a
# profile of its own; BROWSER_PID. MiniBrowser is led to the site from a page
# of its own once its window is up, as a pupil follows a link: Orca passed
# over the first focus of a page loaded with the window in six starts of
# nine here, of a page led to so in about one of eight (see unheard below).
open_in_browser() {
    if [ "$engine" = webkit ] && [[ "$1" == http* ]]; then
        start_browser "data:text/html,<meta http-equiv=refresh content='2;url=$1'>"
    else
        start_browser "$1"
    fi
}

start_browser() {
    local profile="$SESSION_DIR/profile-$RANDOM"
    mkdir "$profile"
    case "$engine" in
    chromium)
        # A German pupil's browser: German among the languages its user reads,
        # so it offers no translation of the page, whose alert would come
        # between the page's first focus and the screen reader, now and then.
        mkdir "$profile/Default"
        echo '{"intl": {"accept_languages": "de-DE,de"}}' >"$profile/Default/Preferences"
        # Chromium tells the accessibility bus of its pages only when asked.
        chromium --no-sandbox --force-renderer-accessibility --user-data-dir="$profile" --no-first-run \
            --disable-background-networking --disable-component-update --disable-sync --disable-gpu \
            --disable-quic --window-size=900,700 --lang=de-DE "$1" >"$profile.log" 2>&1 &
        ;;
    firefox)
        # No welcome pages, no question about the default browser.
        /usr/bin/python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); import bidi; bidi.write_preferences(sys.argv[2])' \
            "$here" "$profile"
        firefox-esr --no-remote --profile "$profile" --width 900 --height 700 "$1" >"$profile.log" 2>&1 &
        ;;
    webkit)
        /usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser "$1" >"$profile.log" 2>&1 &
        ;;
    esac
    BROWSER_PID=$!
    SESSION_PIDS+=($BROWSER_PID)
}

unheard=()
if [ "$engine" = webkit ]; then
    # Orca (43) announces no live region of WebKitGTK, which hands it the
    # panel's change as an event of the status bar at most: not while the
    # answer box's name changes with each task, for which WebKitGTK builds
    # the box anew. Nothing else tried reached it either (an alert, a
    # description lent to the button): WebKitGTK gives the button no
    # description.
    unheard=(--verdicts-unspoken)
    # Now and then WebKitGTK reports the page's first focus before the
    # document has loaded, and Orca, presenting the loaded document, passes
    # over it (see README).
    unheard+=(--start-may-be-missed)
elif [ "$engine" = chromium ]; then
    # When Orca handles the page's own first focus just as the program moves
    # the focus on into the answer box, it takes the answer box as its focus
    # without a word, and then passes over the answer box's own event as
    # old news (see README).
    unheard=(--start-may-be-silent)
fi

listen_from_now
open_in_browser "$url"
hear_the_drill "$engine" "${unheard[@]}"
echo "$engine: the site heard through the drill"

if [ "$engine" = chromium ]; then
    kill "$BROWSER_PID"
    copy="$SESSION_DIR/page/$(basename "$page")"
    mkdir -p "$(dirname "$copy")"
    cp "$page" "$copy"
    listen_from_now
    open_in_browser "file://$copy"
    hear_the_drill "$engine" "${unheard[@]}"
    echo "$engine: the single page from file:// heard through the drill"
fi
echo "PASS"
