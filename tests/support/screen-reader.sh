# Sourced by the screen reader tests, after desktop-session.sh and a display:
# Orca on this session's accessibility bus, what it speaks (read from its
# debug log as it is written), and the drill as a blind pupil meets it.

# start_screen_reader: Orca, ready to speak
start_screen_reader() {
    export XDG_RUNTIME_DIR="$SESSION_DIR/runtime"
    mkdir -p -m 700 "$XDG_RUNTIME_DIR"
    SPEECH="$SESSION_DIR/orca.log"
    HOME="$SESSION_DIR" /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/orca_with_live_log.py" "$SPEECH" \
        >"$SESSION_DIR/orca.out" 2>&1 &
    SESSION_PIDS+=($!)
    wait_spoken "Screen reader on."
}

# spoken: every utterance so far, one a line; from HEARD_FROM on, where set
spoken() {
    sed -nE "s/^.* - SPEECH OUTPUT: '(.*)' ?\{'established'.*$/\1/p" "$SPEECH" 2>/dev/null |
        tail -n +"$((${HEARD_FROM:-0} + 1))" || true
}

# listen_from_now: what is spoken from now on is what counts, as before a
# program or page is opened
listen_from_now() {
    HEARD_FROM=$(HEARD_FROM=0 spoken | wc -l)
    LOGGED_FROM=$(wc -l <"$SPEECH")
}

# focus_taken_silently ROLE NAME: whether Orca, since listen_from_now, made
# the object its focus without a word
focus_taken_silently() {
    tail -n +"$((${LOGGED_FROM:-0} + 1))" "$SPEECH" | grep -qF "to [$1 | $2]. Notify: False"
}

# heard_or_taken_silently ROLE NAME: the object was announced, or taken as
# the focus without a word
heard_or_taken_silently() {
    [ "$(times_spoken "$2 $1.")" -ge 1 ] || focus_taken_silently "$1" "$2"
}

# times_spoken TEXT: how many utterances held TEXT
times_spoken() {
    spoken | grep -cF -- "$1" || true
}

# spoken_within TEXT SECONDS: whether TEXT is spoken within SECONDS
spoken_within() {
    for _ in $(seq $(($2 * 10))); do
        [ "$(times_spoken "$1")" -ge 1 ] && return 0
        sleep 0.1
    done
    return 1
}

# wait_spoken TEXT [COUNT]: until TEXT has been spoken COUNT times (1). The
# limit, a minute, only ends a test that has already failed (on a busy
# machine Orca alone can take longer than 20 s to start), and comes before
# ctest's, so that the test still says what was heard.
wait_spoken() {
    for _ in $(seq 600); do
        [ "$(times_spoken "$1")" -ge "${2:-1}" ] && return 0
        sleep 0.1
    done
    echo "--- spoken so far:"
    spoken
    fail "never spoken${2:+ $2 times}: $1"
}

# spoken_once TEXT: TEXT was spoken, and no more than once
spoken_once() {
    local times
    times=$(times_spoken "$1")
    [ "$times" -eq 1 ] || { echo "--- spoken so far:"; spoken; fail "spoken $times times: $1"; }
}

# spoken_name CONTROL: what a screen reader calls the control
spoken_name() {
    /usr/bin/python3 -c 'import sys; sys.path.insert(0, sys.argv[1]); from drill_facts import FACTS; print(FACTS["spokenNames"][sys.argv[2]])' \
        "$(dirname "${BASH_SOURCE[0]}")" "$1"
}

# task_product: the product of the task on the screen, as read over the bus
task_product() {
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/task_on_bus.py"
}

# spoken_again TEXT: until TEXT is spoken once more than it was at the last
# `heard_so_far TEXT`
heard_so_far() {
    HEARD_BEFORE=$(times_spoken "$1")
}
spoken_again() {
    wait_spoken "$1" $((HEARD_BEFORE + 1))
}

# hear_the_drill ENTRY-ROLE [--verdicts-unspoken|--summary-unspoken]
#                [--start-may-be-missed|--start-may-be-silent]:
# the drill by keys, as a blind pupil works it, and what they must hear
# since listen_from_now, as the window comes up with the focus in the answer
# box: the answer box by name; "Beenden" when the focus arrives there, with
# the verdict of a right and of a wrong answer, each once; the error box
# with its caption and message; after OK, the focus back on "Beenden" and no
# old verdict again; the summary after Space. With --verdicts-unspoken the
# verdicts and the summary are left unchecked, with --summary-unspoken the
# summary, and with --start-may-be-missed the answer box on start, where
# the screen reader does not (always) hear them (the caller says why). With
# --start-may-be-silent the screen reader must at least take the answer box
# as its focus on start, where it may do so without a word (the caller says
# why).
hear_the_drill() {
    local entry="$1" verdicts=1 summary=1 start=1 button wrong answer product option
    shift
    for option in "$@"; do
        case "$option" in
        --verdicts-unspoken) verdicts=0 summary=0 ;;
        --summary-unspoken) summary=0 ;;
        --start-may-be-missed) start=0 ;;
        --start-may-be-silent) start=silent ;;
        esac
    done
    button="$(fact button) push button."
    answer=$(spoken_name EdErgebnis)
    if [ $start = 1 ]; then
        wait_spoken "$answer $entry."
    elif [ $start = silent ]; then
        wait_until "the answer box heard, or taken as the focus without a word" \
            heard_or_taken_silently "$entry" "$answer"
        [ "$(times_spoken "$answer $entry.")" -ge 1 ] ||
            echo "the answer box was taken as the focus on start without a word (see the caller)"
    elif ! spoken_within "$answer $entry." 15; then
        echo "the answer box was not announced on start (see the caller)"
    fi

    heard_so_far "$button"
    xdotool type --delay 60 "$(task_product)"
    xdotool key Tab
    spoken_again "$button"
    [ $verdicts = 1 ] && wait_spoken "$(fact right)"

    heard_so_far "$answer $entry"
    xdotool key Tab
    spoken_again "$answer $entry"
    product=$(task_product)
    wrong="$(fact wrong "$product")"
    heard_so_far "$button"
    xdotool type --delay 60 "$((product + 1))"
    xdotool key Tab
    spoken_again "$button"
    [ $verdicts = 1 ] && wait_spoken "${wrong# }"

    heard_so_far "$answer $entry"
    xdotool key Tab
    spoken_again "$answer $entry"
    xdotool type --delay 60 "abc"
    xdotool key Tab
    wait_spoken "$(fact errorCaption)"
    wait_spoken "$(fact notANumber abc)"
    heard_so_far "$button"
    xdotool key Return
    spoken_again "$button"
    sleep 1
    if [ $verdicts = 1 ]; then
        spoken_once "$(fact right)"
        spoken_once "${wrong# }"
    fi

    xdotool key space
    [ $summary = 1 ] && wait_spoken "$(fact summary 1 2)"
    sleep 0.5
    echo "--- heard, keys and typed characters left out:"
    spoken | grep -vE "^(.|tab|return|space|Selection deleted\.|selected) ?$" | sed 's/^/  /'
}
