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

# in_focus_mode: 1 once the last of a browser's modes that Orca announced
# is its focus mode, else 0
in_focus_mode() {
    [ "$(spoken | grep -E '^(Focus|Browse) mode' | tail -n 1)" = "Focus mode" ] && echo 1 || echo 0
}

# wait_typing PLATFORM: until what the pupil types reaches the answer box.
# In Chromium and Firefox Orca passes keys on only in its focus mode, which
# it announces after the answer box: in browse mode letters and digits are
# its own commands ("a" the next clickable, "1" the next heading). It
# announces no modes in WebKitGTK's pages, nor in a desktop program.
wait_typing() {
    case "$1" in
    chromium | firefox) wait_count 1 "Orca never in focus mode in the answer box" in_focus_mode ;;
    esac
}

# shown_on_braille TEXT: how many lines on the braille display, since
# listen_from_now, held TEXT as words of their own
shown_on_braille() {
    tail -n +"$((${LOGGED_FROM:-0} + 1))" "$SPEECH" | sed -nE "s/^.* - BRAILLE LINE:  '(.*)'\$/ \1 /p" |
        grep -cF -- " $1 " || true
}

# type_answer ENTRY-ROLE TEXT: TEXT typed into the answer box, and read back
# on the braille display before the pupil moves on, as a pupil checks an
# answer: the keys that follow come after the screen reader has taken in
# the typing. Straight after the last key, Firefox tells of its caret only
# after the error box has taken the focus, and Orca then takes the answer
# box for the focus once more.
type_answer() {
    local a b task
    read -r a b <<<"$(heard_factors "$1")"
    task="$a $(spoken_name LbMal) $b $(spoken_name LbGleich)"
    xdotool type --delay 60 "$2"
    wait_count 1 "never on the braille display: $task $2" shown_on_braille "$task $2 \$l"
}

# hear_the_drill PLATFORM [--verdicts-unspoken] [--start-may-be-missed|--start-may-be-silent]:
# the drill by keys, as a blind pupil works it, answering only what they
# heard: a right answer (Home before Tab), a wrong one, "abc", OK on the error box, Space on
# "Beenden". What they heard and read on braille since listen_from_now must
# then be the drill's one transcript (transcript.py), utterance by
# utterance, for PLATFORM (qt, chromium, firefox, webkit): a thing said
# twice, run into another or left out fails, and a task heard wrong, or an
# old one, fails by its verdict. With --verdicts-unspoken the verdicts and
# the summary are not expected. Where the screen reader does not (always)
# announce the answer box on start (--start-may-be-missed), or may take it
# as its focus without a word (--start-may-be-silent; the caller says why),
# the pupil asks where they are (Orca's "where am I", the keypad's Enter),
# and the window's coming up is not compared.
hear_the_drill() {
    local platform="$1" entry=entry verdicts=1 start=1 lenient=() button wrong factors product tasks option
    shift
    [ "$platform" = qt ] && entry=text
    for option in "$@"; do
        case "$option" in
        --verdicts-unspoken) verdicts=0 ;;
        --start-may-be-missed | --start-may-be-silent) start=0 ;;
        esac
    done
    button="$(fact button) push button."
    if [ $start = 1 ]; then
        wait_task "$entry" 1
    elif ! spoken_within_pattern "$(task_heard "$entry")" 15; then
        echo "the answer box was not announced on start (see the caller): where am I?"
        lenient=(--start-lenient)
        xdotool key KP_Enter
        wait_task "$entry" 1
    fi
    tasks=$(tasks_heard "$entry")
    wait_typing "$platform"

    # answer FACTORS: the pupil's answer to the task heard
    answer() { echo $(($1 * $2)); }
    factors=$(heard_factors "$entry")
    heard_so_far "$button"
    # The caret left at the start: coming back selects the answer and moves
    # the caret to its end.
    type_answer "$entry" "$(answer $factors)"
    xdotool key Home
    xdotool key Tab
    spoken_again "$button"
    [ $verdicts = 1 ] && wait_spoken "$(fact right)"

    xdotool key Tab
    wait_task "$entry" $((tasks + 1))
    tasks=$((tasks + 1))
    wait_typing "$platform"
    factors=$(heard_factors "$entry")
    product=$(answer $factors)
    wrong="$(fact wrong "$product")"
    heard_so_far "$button"
    type_answer "$entry" "$((product + 1))"
    xdotool key Tab
    spoken_again "$button"
    [ $verdicts = 1 ] && wait_spoken "${wrong# }"

    xdotool key Tab
    wait_task "$entry" $((tasks + 1))
    wait_typing "$platform"
    type_answer "$entry" abc
    xdotool key Tab
    wait_spoken "$(fact notANumber abc)"
    heard_so_far "$button"
    xdotool key Return
    spoken_again "$button"
    sleep 1

    xdotool key space
    if [ $verdicts = 1 ]; then
        wait_spoken "$(fact summary 1 2)"
    fi
    sleep 0.5
    local verdict_option=()
    [ $verdicts = 0 ] && verdict_option=(--verdicts-unspoken)
    /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/transcript.py" "$SPEECH" "${LOGGED_FROM:-0}" "$platform" \
        "${verdict_option[@]}" "${lenient[@]}" || fail "not the drill's transcript (above)"
}
