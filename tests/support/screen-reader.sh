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

# spoken_within_pattern PATTERN SECONDS: whether an utterance matching the
# extended regular expression PATTERN is spoken within SECONDS
spoken_within_pattern() {
    for _ in $(seq $(($2 * 10))); do
        spoken | grep -qE -- "$1" && return 0
        sleep 0.1
    done
    return 1
}

# wait_count COUNT FAILURE COMMAND...: until COMMAND prints a number of at
# least COUNT. The limit, a minute, only ends a test that has already failed
# (on a busy machine Orca alone can take longer than 20 s to start), and
# comes before ctest's, so that the test still says what was heard.
wait_count() {
    local count="$1" failure="$2"
    shift 2
    for _ in $(seq 600); do
        [ "$("$@")" -ge "$count" ] && return 0
        sleep 0.1
    done
    echo "--- spoken so far:"
    spoken
    fail "$failure"
}

# wait_spoken TEXT [COUNT]: until TEXT has been spoken COUNT times (1)
wait_spoken() {
    wait_count "${2:-1}" "never spoken${2:+ $2 times}: $1" times_spoken "$1"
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

# spoken_again TEXT: until TEXT is spoken once more than it was at the last
# `heard_so_far TEXT`
heard_so_far() {
    HEARD_BEFORE=$(times_spoken "$1")
}
spoken_again() {
    wait_spoken "$1" $((HEARD_BEFORE + 1))
}

# task_heard ENTRY-ROLE: the pattern of the answer box as it is announced,
# named by its task ("7 mal 8 gleich text.", with what it holds or says
# besides in some engines): the two factors in groups 1, 2
task_heard() {
    echo "^(-?[0-9]+) $(spoken_name LbMal) (-?[0-9]+) $(spoken_name LbGleich) $1( .*)?\.\$"
}

# tasks_heard ENTRY-ROLE: how many times the answer box was announced with a task
tasks_heard() {
    spoken | grep -cE -- "$(task_heard "$1")" || true
}

# wait_task ENTRY-ROLE COUNT: until the answer box has been announced with a
# task COUNT times
wait_task() {
    wait_count "$2" "the answer box never announced with a task (${2}th time)" tasks_heard "$1"
}

# heard_factors ENTRY-ROLE: the factors of the task heard last, "7 8"
heard_factors() {
    spoken | sed -nE "s/$(task_heard "$1")/\1 \2/p" | tail -n 1
}

# task_on_braille A B: whether the braille display showed the task A times B
# on the answer box's line (after the window's name, once the line has it)
task_on_braille() {
    grep -qE "BRAILLE LINE:  '(.* )?$1 $(spoken_name LbMal) $2 $(spoken_name LbGleich) " \
        <(tail -n +"$((${LOGGED_FROM:-0} + 1))" "$SPEECH")
}

# on_braille TEXT: whether a braille line since listen_from_now held TEXT
on_braille() {
    grep -qF -- "$1" <(tail -n +"$((${LOGGED_FROM:-0} + 1))" "$SPEECH" | grep -F "BRAILLE LINE:")
}

# hear_the_drill ENTRY-ROLE [--verdicts-unspoken|--summary-unspoken]
#                [--verdicts-not-on-braille]
#                [--start-may-be-missed|--start-may-be-silent]:
# the drill by keys, as a blind pupil works it, answering only what they
# heard, and what they must hear since listen_from_now, as the window comes
# up with the focus in the answer box: the window's one instruction, once;
# the answer box named by its task, on start and each time the focus comes
# back, and the task on the braille display; "Beenden" when the focus
# arrives there, with the verdict of a right and of a wrong answer, each
# once; the error box with its caption and message; after OK, the focus
# back on "Beenden" and no old verdict again; the summary after Space. Each
# of them once: a thing said twice, or run into another, fails. A task heard
# wrong, or an old one, fails by its verdict. With
# --verdicts-unspoken the verdicts and the summary are left unchecked, with
# --summary-unspoken the summary; the braille display must show what is
# spoken of them, but the verdicts with --verdicts-not-on-braille. Where the screen reader does not (always)
# announce the answer box on start (--start-may-be-missed), or may take it
# as its focus without a word (--start-may-be-silent; the caller says why),
# the pupil asks where they are (Orca's "where am I", the keypad's Enter).
hear_the_drill() {
    local entry="$1" verdicts=1 summary=1 start=1 braille=1 button wrong factors product tasks option
    shift
    for option in "$@"; do
        case "$option" in
        --verdicts-unspoken) verdicts=0 summary=0 ;;
        --verdicts-not-on-braille) braille=0 ;;
        --summary-unspoken) summary=0 ;;
        --start-may-be-missed | --start-may-be-silent) start=0 ;;
        esac
    done
    button="$(fact button) push button."
    if [ $start = 1 ]; then
        wait_task "$entry" 1
    elif ! spoken_within_pattern "$(task_heard "$entry")" 15; then
        echo "the answer box was not announced on start (see the caller): where am I?"
        xdotool key KP_Enter
        wait_task "$entry" 1
    fi
    tasks=$(tasks_heard "$entry")

    # answer FACTORS: the pupil's answer to the task heard
    answer() { echo $(($1 * $2)); }
    factors=$(heard_factors "$entry")
    task_on_braille $factors || fail "the task $factors not on the braille display"
    heard_so_far "$button"
    xdotool type --delay 60 "$(answer $factors)"
    xdotool key Tab
    spoken_again "$button"
    [ $verdicts = 1 ] && wait_spoken "$(fact right)"

    xdotool key Tab
    wait_task "$entry" $((tasks + 1))
    tasks=$((tasks + 1))
    factors=$(heard_factors "$entry")
    task_on_braille $factors || fail "the task $factors not on the braille display"
    product=$(answer $factors)
    wrong="$(fact wrong "$product")"
    heard_so_far "$button"
    xdotool type --delay 60 "$((product + 1))"
    xdotool key Tab
    spoken_again "$button"
    [ $verdicts = 1 ] && wait_spoken "${wrong# }"

    xdotool key Tab
    wait_task "$entry" $((tasks + 1))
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
        if [ $braille = 1 ]; then
            on_braille "$(fact right)" || fail "the right verdict not on the braille display"
            on_braille "${wrong# }" || fail "the wrong verdict not on the braille display"
        fi
    fi
    spoken_once "$(fact explanation)"
    spoken_once "$(fact errorCaption)"
    spoken_once "$(fact notANumber abc)"

    xdotool key space
    if [ $summary = 1 ]; then
        wait_spoken "$(fact summary 1 2)"
        sleep 0.5
        spoken_once "$(fact summary 1 2)"
        on_braille "$(fact summary 1 2)" || fail "the summary not on the braille display"
    fi
    sleep 0.5
    echo "--- heard, keys and typed characters left out:"
    spoken | grep -vE "^(.|tab|return|space|Selection deleted\.|selected) ?$" | sed 's/^/  /'
    echo "--- shown on the braille display, each line once in a row:"
    tail -n +"$((${LOGGED_FROM:-0} + 1))" "$SPEECH" | sed -nE "s/^.* - BRAILLE LINE:  '(.*)'$/  \1/p" | uniq
}
