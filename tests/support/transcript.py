"""The drill as a blind pupil heard it and read it on braille, from Orca's
debug log, against the one transcript that the facts make of it: every
utterance in order, each thing once and on its own; per platform only the
screen reader's own words differ (role words, its modes, its loading
messages). What was heard and shown is printed, with where it first
differs.

    transcript.py LOG FROM-LINE PLATFORM [--verdicts-unspoken] [--start-lenient]

PLATFORM is qt, chromium, firefox or webkit. With --verdicts-unspoken the
verdicts and the summary are not expected (WebKitGTK's); with
--start-lenient the window's coming up is not compared, and the
instruction may be missed with it (the pupil asked where they were, as the
screen reader passed over the first focus)."""

import re
import sys

from drill_facts import FACTS, fact, spoken_task

# Keys and typed characters as Orca echoes them ("blank" for the caret
# moved by Home in a browser).
ECHO = re.compile(r"^(.|tab|return|space|home|blank|Selection deleted\.|selected) ?$")
# The same words twice in a row: an utterance or line said over again.
DOUBLED = re.compile(r"(?:^| )(\S+(?: \S+)+) \1(?: |$)")


def plain(text):
    """Blanks as a listener hears them: any run is one pause."""
    return " ".join(text.split())


CAPTION = plain(fact("caption"))
BUTTON = fact("button")
PANEL = FACTS["spokenNames"]["PnAnzeige"]
EXPLANATION = fact("explanation")

# The screen reader's own words in a browser: its modes, its loading.
WEB_NOISE = [r"Focus mode", r"Browse mode", r"Loading\. Please wait\.", rf"Finished loading( {re.escape(CAPTION)})?\."]

# Per platform: how the screen reader says and shows the same things.
PLATFORMS = {
    "qt": {
        "window": [f"{CAPTION} frame.", EXPLANATION],
        "noise": [],
        "entry": "text",
        "old answer": lambda task, old: [f"{task} text.", f"{old} selected."],
        "verdict": lambda verdict: [f"{verdict} {BUTTON} push button."],
        "verdict on braille": lambda verdict: f"{verdict} {BUTTON} push button",
        "error box": lambda caption: [f"alert {caption}."],
        "back": [f"{CAPTION} frame.", f"{BUTTON} push button."],
        "summary": lambda text: ["notification.", f"{text}."],
        "summary on braille": lambda text: text,
    },
    "chromium": {
        "window": [re.compile(rf"({re.escape(CAPTION)} - )?Chromium frame\."), f"{CAPTION} panel."],
        # Its offer to translate the page, now and then, which is the browser's.
        "noise": WEB_NOISE + [r"alert Translate this page\?",
                              r"This dialog is not currently focused\. Press Alt-Shift A to focus this dialog\."],
    },
    "firefox": {
        # Its window, now and then before it has the page's title.
        "window": [re.compile(rf"({re.escape(CAPTION)} — )?Mozilla Firefox frame\."), f"{CAPTION} panel."],
        # Firefox gives Orca no selection with the focus.
        "old answer": lambda task, old: [f"{task} entry {old}."],
    },
    "webkit": {
        "window": ["WebKitGTK MiniBrowser frame.", CAPTION],
        # An empty answer box shows its name as its text as well.
        "task twice on braille": True,
    },
}
WEB = {
    "noise": WEB_NOISE,
    "entry": "entry",
    "instruction with the first task": True,
    "old answer": lambda task, old: [f"{task} entry {old} selected."],
    "verdict": lambda verdict: [f"{BUTTON} push button.", f"{PANEL} {verdict}"],
    # The focus lands on the button and the verdict is written in the same
    # turn of the page: the engine hands both to the screen reader at once,
    # and which it says first varies with the machine's load.
    "button and verdict in either order": True,
    "verdict on braille": lambda verdict: f"{PANEL} {verdict}",
    "error box": lambda caption: [f"{caption} dialog"],
    "back": [f"{BUTTON} push button."],
    "summary": lambda text: [f"{PANEL} {text}"],
    "summary on braille": lambda text: f"{PANEL} {text}",
}
for name in ("chromium", "firefox", "webkit"):
    PLATFORMS[name] = {**WEB, **PLATFORMS[name]}


def read_log(path, start):
    """The utterances and braille lines logged from line START on."""
    speech, braille = [], []
    with open(path, encoding="utf-8", errors="replace") as log:
        for line in list(log)[start:]:
            said = re.search(r" - SPEECH OUTPUT: '(.*)' ?\{'established'", line)
            shown = re.search(r" - BRAILLE LINE:  '(.*)'$", line)
            if said and not ECHO.match(said.group(1)):
                speech.append(said.group(1))
            elif shown and (not braille or braille[-1] != shown.group(1)):
                braille.append(shown.group(1))
    return speech, braille


def tasks_in(speech, entry):
    """The factors of each task heard, in order."""
    task = re.compile(
        rf"^(-?\d+) {FACTS['spokenNames']['LbMal']} (-?\d+) {FACTS['spokenNames']['LbGleich']} {entry}\b"
    )
    return [(int(m.group(1)), int(m.group(2))) for m in map(task.match, map(plain, speech)) if m]


def expected(platform, tasks, verdicts, lenient):
    """The transcript the facts make, in speech and in braille, for the
    three tasks heard: the first answered right, the second wrong, the
    third with "abc"."""
    p = PLATFORMS[platform]
    (a1, b1), (a2, b2), (a3, b3) = tasks[:3]
    right, wrong = fact("right"), plain(fact("wrong", a2 * b2))
    message = fact("notANumber", "abc")
    first = [f"{spoken_task(a1, b1)} {p['entry']}."]
    if p.get("instruction with the first task"):
        first.append(EXPLANATION)
    speech = (
        ([] if lenient else p["window"])
        + first
        + (p["verdict"](right) if verdicts else [f"{BUTTON} push button."])
        + p["old answer"](spoken_task(a2, b2), a1 * b1)
        + (p["verdict"](wrong) if verdicts else [f"{BUTTON} push button."])
        + p["old answer"](spoken_task(a3, b3), a2 * b2 + 1)
        + p["error box"](fact("errorCaption"))
        + [f"{message} OK push button."]
        + p["back"]
        + (p["summary"](fact("summary", 1, 2)) if verdicts else [])
    )
    braille = (
        [f"{spoken_task(a1, b1)}  $l"]
        + ([p["verdict on braille"](right)] if verdicts else [])
        + [f"{spoken_task(a2, b2)} {a1 * b1} $l"]
        + ([p["verdict on braille"](wrong)] if verdicts else [])
        + [f"{spoken_task(a3, b3)} {a2 * b2 + 1} $l"]
        + [f"{message} OK push button"]
        + ([p["summary on braille"](fact("summary", 1, 2))] if verdicts else [])
    )
    return [u if isinstance(u, re.Pattern) else plain(u) for u in speech], [plain(b) for b in braille]


def compare_speech(heard, wanted, platform, lenient):
    """The first difference, or None."""
    noise = [re.compile(n) for n in PLATFORMS[platform]["noise"]]
    heard = [plain(u) for u in heard if not any(n.fullmatch(plain(u)) for n in noise)]
    if lenient:
        # The window's coming up as it came, the instruction at most once.
        if heard.count(EXPLANATION) > 1:
            return f"heard {heard.count(EXPLANATION)} times: {EXPLANATION!r}"
        first = next((i for i, u in enumerate(heard) if u == wanted[0]), len(heard))
        heard = [u for u in heard[first:] if u != EXPLANATION]
        wanted = [w for w in wanted if w != EXPLANATION]
    if PLATFORMS[platform].get("button and verdict in either order"):
        button = plain(f"{BUTTON} push button.")
        for i in range(min(len(heard), len(wanted)) - 1):
            pair = wanted[i:i + 2]
            if pair[0] == button and isinstance(pair[1], str) and pair[1].startswith(PANEL) \
                    and heard[i:i + 2] == pair[::-1]:
                heard[i:i + 2] = pair
    for i, (u, w) in enumerate(zip(heard, wanted)):
        if not (w.fullmatch(u) if isinstance(w, re.Pattern) else u == w):
            return f"utterance {i + 1}: heard {u!r}, expected {getattr(w, 'pattern', w)!r}"
    if len(heard) != len(wanted):
        more = heard[len(wanted):] or wanted[len(heard):]
        side = "heard besides" if len(heard) > len(wanted) else "never heard"
        return f"{side}: {more[0]!r}"
    return None


def compare_braille(shown, wanted, platform):
    """The first line wanted that was not shown in its order, or a line
    that says a thing twice, or None."""
    task = re.compile(rf"^-?\d+ {FACTS['spokenNames']['LbMal']} -?\d+ {FACTS['spokenNames']['LbGleich']}$")
    for line in shown:
        doubled = DOUBLED.search(plain(line))
        if doubled and not (PLATFORMS[platform].get("task twice on braille") and task.match(doubled.group(1))):
            return f"the braille line {line!r} says {doubled.group(1)!r} twice"
    at = 0
    for w in wanted:
        while at < len(shown) and w not in plain(shown[at]):
            at += 1
        if at == len(shown):
            return f"never on the braille display, in its order: {w!r}"
        at += 1
    return None


def main(args):
    log, start, platform = args[0], int(args[1]), args[2]
    verdicts = "--verdicts-unspoken" not in args
    lenient = "--start-lenient" in args
    speech, braille = read_log(log, start)
    tasks = tasks_in(speech, PLATFORMS[platform]["entry"])
    print("--- heard, keys and typed characters left out:")
    print("\n".join(f"  {u}" for u in speech))
    print("--- shown on the braille display, each line once in a row:")
    print("\n".join(f"  {b}" for b in braille))
    if len(tasks) < 3:
        print(f"FAIL: {len(tasks)} tasks heard, not 3")
        return 1
    wanted_speech, wanted_braille = expected(platform, tasks, verdicts, lenient)
    fault = compare_speech(speech, wanted_speech, platform, lenient) or compare_braille(
        braille, wanted_braille, platform
    )
    if fault:
        print("--- expected speech:")
        print("\n".join(f"  {getattr(u, 'pattern', u)}" for u in wanted_speech))
        print(f"FAIL: {fault}")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
