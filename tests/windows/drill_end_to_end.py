#!/usr/bin/python3
"""The whole drill in the Windows program under Wine: real X input through
xdotool, which Wine receives as a desktop's input, and what the window shows
read back through the Windows API by WindowProbe.exe.

    drill_end_to_end.py PROGRAM.exe WindowProbe.exe   (in the tests' Wine session)
"""

import json
import os
import re
import shutil
import subprocess
import tempfile
import time

SHOTS = os.environ.get("ZORBIX_SCREENSHOTS")
from drill_window import (PROBE, PROGRAM, Window, activate, minimise_and_restore, probe, wait_for,  # noqa: E402
                          when, x_window, xdotool)
from drill_facts import FACTS, fact, spoken_task  # noqa: E402
from screen_text import read_text, reads_as  # noqa: E402
from contrast import luminance, pixels  # noqa: E402
from wine_session import fail, passed, start as start_in_wine, stop_started  # noqa: E402
import wine_session  # noqa: E402


def click(client, rect):
    xdotool("mousemove", str(client[0] + rect[0] + rect[2] // 2), str(client[1] + rect[1] + rect[3] // 2),
            "click", "1")


def shoot(name):
    if SHOTS:
        subprocess.run(["import", "-window", "root", os.path.join(SHOTS, name)], check=True)


def screenshot():
    shot = f"/tmp/zorbix-wine-{os.getpid()}.png"
    subprocess.run(["import", "-window", "root", shot], check=True)
    return shot


def panel_on_screen(w):
    x, y, width, height = w.panel["rect"]
    return w.client[0] + x, w.client[1] + y, width, height


def panel_text_on_screen(w, shot):
    """The panel's text as the screenshot shows it; the panel must stand out
    as a raised bevel: its edges lighter above and left of its face, darker
    below and right."""
    left, top, width, height = panel_on_screen(w)
    text = read_text(shot, (left, top, width, height))
    edges = {"top": (left + 2, top, width - 4, 1), "left": (left, top + 2, 1, height - 4),
             "face": (left + 2, top + 2, 1, height - 4),
             "bottom": (left + 2, top + height - 1, width - 4, 1), "right": (left + width - 1, top + 2, 1, height - 4)}
    shade = {edge: max(luminance(colour) for colour in pixels(shot, rect)) for edge, rect in edges.items()}
    os.remove(shot)
    if not shade["top"] > shade["face"] < shade["left"] or not shade["bottom"] < shade["face"] > shade["right"]:
        fail(f"the panel is not drawn raised: {shade!r}")
    return text


def wait_exit(process, seconds, complaint):
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        fail(complaint)


def start(log=None, program=PROGRAM):
    """Starts the program (from where told); with LOG, what it asks of the accessibility
    property service goes there (Wine traces the calls it cannot serve), and
    every exception it raises (Wine lets one in a window procedure pass)."""
    if log:
        process = start_in_wine(program, channels="fixme+oleacc,warn+seh", stderr=log)
    else:
        process = start_in_wine(program)
    # A reading the window answered in whole: on a busy machine a text asked
    # for may time out, and reads as empty.
    w = when(lambda w: w.answer["focused"] and not w.state["busy"], "the window, with the focus in the answer box",
             timeout=30)
    activate()
    return process, w


def close_box_by_keyboard():
    xdotool("key", "Return")
    return when(lambda w: w.box is None, "the error box to close")


def box_message(box):
    return next((c["text"] for c in box["controls"] if c["class"] == "Static" and c["text"]), None)


def expect_box(typed):
    w = when(lambda w: w.box is not None and box_message(w.box), "the error box")
    texts = [c["text"] for c in w.box["controls"] if c["class"] == "Static" and c["text"]]
    buttons = [c["text"] for c in w.box["controls"] if c["class"] == "Button"]
    icons = [c for c in w.box["controls"] if c["icon"]]
    if w.box["caption"] != fact("errorCaption") or texts != [fact("notANumber", typed)]:
        fail(f"error box {w.box['caption']!r} says {texts!r}")
    if buttons != ["OK"] or len(icons) != 1 or not w.box["owner"]:
        fail(f"error box with buttons {buttons!r}, {len(icons)} icons, owned by the form: {w.box['owner']}")
    return w


class LiveRegions:
    """Listens, as a screen reader does, for live regions announcing a change."""

    def __init__(self):
        self.heard = open(f"/tmp/zorbix-live-{os.getpid()}.txt", "w+", encoding="utf-8")
        self.process = start_in_wine(PROBE, "--live-regions", stdout=self.heard, stderr=subprocess.DEVNULL)
        self.wait_for(lambda lines: "listening" in lines, "the live region listener")

    def lines(self):
        self.heard.seek(0)
        return self.heard.read().split()

    def count(self, control):
        return self.lines().count(str(control["handle"]))

    def wait_for(self, condition, what):
        end = time.monotonic() + 10
        while not condition(self.lines()):
            if time.monotonic() > end:
                fail("timed out waiting for " + what)
            time.sleep(0.05)

    def stop(self):
        self.process.kill()
        self.heard.close()
        os.remove(self.heard.name)


NAME_TRACED = r'SetHwndPropStr \(([0-9A-Fa-f]+) \S+ 0 \{608d3df8-8128-4aa7-a428-f55e49267291\} L"([^"]*)"'
DESCRIPTION_TRACED = r'SetHwndPropStr \([0-9A-Fa-f]+ \S+ 0 \{4d48dfe4-bd3f-491f-a648-492d6f20c588\} L"([^"]*)"'


def check_answer_named_by_task(w, log):
    """What the answer box gives a screen reader as its name, last traced:
    the task on the screen."""
    log.seek(0)
    names = [name for handle, name in re.findall(NAME_TRACED, log.read()) if int(handle, 16) == w.answer["handle"]]
    if not names or names[-1] != spoken_task(*w.task()):
        fail(f"the answer box named {names[-1:]!r} for screen readers, with the task {w.task()}")


def check_instruction_taken_back(log):
    """Once the focus has moved on within the window, the instruction is no
    longer its description: the one property cleared after it was given,
    and not given again, so a screen reader says it once."""
    log.seek(0)
    traced = log.read()
    given = [m.start() for m in re.finditer(DESCRIPTION_TRACED, traced)]
    cleared = list(re.finditer(r"ClearHwndProps \([0-9A-Fa-f]+ \S+ 0 \S+ (\d+)\)", traced))
    if len(given) != 1 or len(cleared) != 1 or cleared[0].group(1) != "1" or cleared[0].start() < given[0]:
        fail(f"the description given {len(given)} times, properties cleared: {[m.group(0) for m in cleared]!r}")


def check_spoken_names(w, log):
    """The names and the live setting given to the accessibility property
    service, for the windows they belong to, as Wine traces them; Wine's own
    Active Accessibility objects do not serve them back, but name the button
    by its caption and the edit boxes as text."""
    log.seek(0)
    traced = log.read()
    named = {int(handle, 16): name for handle, name in re.findall(NAME_TRACED, traced)}
    controls = w.state["window"]["controls"]
    statics = {c["text"]: c for c in controls if c["class"] == "Static"}
    # The button is named by its caption, as the system names every button.
    expected = {"EdZahl1": w.zahl1, "EdZahl2": w.zahl2,
                "PnAnzeige": w.panel, "LbMal": statics["  *  "], "LbGleich": statics["  =  "]}
    for name, control in expected.items():
        if named.get(control["handle"]) != FACTS["spokenNames"][name]:
            fail(f"{name} named {named.get(control['handle'])!r} for screen readers")
    # A control without a name of its own keeps the one the system gives it:
    # an empty name set would leave the button without its caption.
    others = {handle: name for handle, name in named.items()
              if handle not in {control["handle"] for control in [*expected.values(), w.answer]}}
    if others:
        fail(f"controls named for screen readers that the design leaves unnamed: {others!r}")
    polite = rf"SetHwndProp \({w.panel['handle']:016X} \S+ 0 \{{c12bcd8e-2a8e-4950-8ae7-3625111d58eb\}} \S+ \{{VT_I4: 1\}}\)"
    if not re.search(polite, traced):
        fail("the panel is not a polite live region")
    live = {int(handle, 16) for handle in
            re.findall(r"SetHwndProp \(([0-9A-Fa-f]+) \S+ 0 \{c12bcd8e-2a8e-4950-8ae7-3625111d58eb\}", traced)}
    if live != {w.panel["handle"]}:
        fail(f"live regions {sorted(live)!r}: the panel alone, {w.panel['handle']}, should be one")
    check_answer_named_by_task(w, log)
    # The window is described by its one instruction.
    if re.findall(DESCRIPTION_TRACED, traced)[:1] != [FACTS["explanation"]]:
        fail(f"the window described as {re.findall(DESCRIPTION_TRACED, traced)!r}")
    spoken = {c["class"]: c["spoken"] for c in probe("--names")["window"]["controls"]}
    if spoken["Button"]["name"] != FACTS["button"] or spoken["Edit"]["role"] != 42:  # ROLE_SYSTEM_TEXT
        fail(f"Active Accessibility reads {spoken!r}")


# The decorations a frame asks the window manager for (Motif's hints).
DECORATIONS = {"border": 0x2, "resize handles": 0x4, "title": 0x8, "menu": 0x10, "minimise button": 0x20,
               "maximise button": 0x40}


def check_frame_for_window_manager():
    """What Wine tells the window manager of the window: a normal window
    that the user can size, with every decoration of one, and an icon."""
    told = subprocess.run(["xprop", "-id", x_window(), "_NET_WM_WINDOW_TYPE", "_MOTIF_WM_HINTS", "_NET_WM_ICON"],
                          capture_output=True, text=True, check=True).stdout
    kind = re.search(r"_NET_WM_WINDOW_TYPE\(ATOM\) = (\S+)", told)
    hints = re.search(r"_MOTIF_WM_HINTS\(_MOTIF_WM_HINTS\) = (\w+), (\w+), (\w+)", told)
    decorations = int(hints.group(3), 16) if hints else 0
    missing = [name for name, bit in DECORATIONS.items() if not decorations & bit]
    if not kind or kind.group(1) != "_NET_WM_WINDOW_TYPE_NORMAL" or missing or "Icon (" not in told:
        fail(f"the window manager is told: a window of type {kind and kind.group(1)}, decorations "
             f"{decorations:#x} (none of {missing}), an icon: {'Icon (' in told}")


def whole_drill():
    log = open(f"/tmp/zorbix-oleacc-{os.getpid()}.log", "w+", encoding="utf-8", errors="replace")
    live = LiveRegions()
    process, w = start(log)
    check_spoken_names(w, log)
    check_frame_for_window_manager()
    if w.state["window"]["rect"] != [FACTS["outer"][k] for k in ("left", "top", "width", "height")]:
        fail(f"window at {w.state['window']['rect']}")
    a, b = w.task()
    if not (2 <= a <= 13 and 2 <= b <= 21) or w.answer["text"] or w.panel["text"]:
        fail(f"start state: task {a} * {b}, answer {w.answer['text']!r}, panel {w.panel['text']!r}")
    tab_stops = [c["text"] for c in w.state["window"]["controls"] if c["tabstop"]]
    if tab_stops != ["", FACTS["button"]]:
        fail(f"tab stops {tab_stops!r}")
    shoot("windows-start.png")

    # A right answer, left with Tab; Enter first submits nothing.
    xdotool("type", "--delay", "40", str(a * b))
    xdotool("key", "Return")
    # Keys are taken in order: once a digit typed after Enter is in the
    # box, Enter has been handled.
    xdotool("type", "0")
    w = when(lambda w: w.answer["text"] != str(a * b) or w.panel["text"], "the digit after Enter")
    if w.answer["text"] != f"{a * b}0" or w.panel["text"] or w.task() != (a, b) or not w.answer["focused"]:
        fail("Enter in the answer box did something")
    xdotool("key", "BackSpace")
    when(lambda w: w.answer["text"] == str(a * b), "the digit after Enter taken back")
    xdotool("key", "Tab")
    w = when(lambda w: w.panel["text"] == fact("right") and w.button["focused"], "the right verdict")
    live.wait_for(lambda _: live.count(w.panel) == 1, "the verdict announced")

    # Tab back selects the old answer; a wrong one, left with Shift+Tab.
    xdotool("key", "Tab")
    w = when(lambda w: w.answer["focused"], "the focus back in the answer box")
    a, b = w.task()
    check_answer_named_by_task(w, log)
    check_instruction_taken_back(log)
    xdotool("type", "--delay", "40", str(a * b + 1))
    # The old answer was selected: typing replaces it.
    when(lambda w: w.answer["text"] == str(a * b + 1), "the typed answer in place of the old one")
    xdotool("key", "shift+Tab")
    wrong = fact("wrong", a * b)
    w = when(lambda w: w.panel["text"] == wrong and w.button["focused"], "the wrong verdict")

    # A bad answer: the box, closed by the keyboard, changes nothing.
    xdotool("key", "Tab")
    w = when(lambda w: w.answer["focused"], "the focus back in the answer box")
    before = w.task()
    xdotool("type", "--delay", "40", "abc")
    xdotool("key", "Tab")
    expect_box("abc")
    shoot("windows-error-box.png")
    w = close_box_by_keyboard()
    w = when(lambda w: w.button["focused"], "the focus on Beenden after the box")
    if w.task() != before or w.panel["text"] != wrong:
        fail("the bad answer changed the task or the panel")

    # Closed by a click on OK, after leaving by a click on a factor box.
    xdotool("key", "Tab")
    when(lambda w: w.answer["focused"], "the focus back in the answer box")
    xdotool("type", "--delay", "40", "56 ")
    click(w.client, w.zahl2["rect"])
    w = expect_box("56 ")
    ok = next(c for c in w.box["controls"] if c["class"] == "Button")
    click(w.box["client"], ok["rect"])
    w = when(lambda w: w.box is None and w.zahl2["focused"], "the focus in the factor box after OK")

    # A click on a factor box checks a right answer.
    click(w.client, w.answer["rect"])
    w = when(lambda w: w.answer["focused"], "the focus in the answer box by a click")
    a, b = w.task()
    xdotool("key", "End", "shift+Home")
    xdotool("type", "--delay", "40", str(a * b))
    click(w.client, w.zahl1["rect"])
    w = when(lambda w: w.panel["text"] == fact("right") and w.zahl1["focused"], "the verdict on a click")

    # A click on "Beenden" with a bad answer pending: the box, no summary,
    # and the button neither held down nor clicked.
    click(w.client, w.answer["rect"])
    when(lambda w: w.answer["focused"], "the focus in the answer box by a click")
    xdotool("key", "End", "shift+Home")
    xdotool("type", "--delay", "40", "x")
    click(w.client, w.button["rect"])
    expect_box("x")
    # The click came before the key that closed the box: a late click would
    # start the summary before Space does, and the pause below would end early.
    close_box_by_keyboard()
    w = when(lambda w: w.button["focused"], "the focus on Beenden")
    if w.button["pushed"] or w.button["captured"] or w.panel["text"] != fact("right") or process.poll() is not None:
        fail(f"after the box: {json.dumps(w.button)}, panel {w.panel['text']!r}")

    # Space: the summary on the screen through the pause, then the end. The
    # window answers another program's questions throughout, through Active
    # Accessibility too; keys, a click and Alt+F4 do nothing.
    typed = w.answer["text"]
    began = time.monotonic()
    xdotool("key", "space")
    when(lambda w: w.panel["text"] == fact("summary", 2, 3), "the summary on the panel")
    xdotool("type", "--delay", "40", "9")
    click(w.client, w.answer["rect"])
    xdotool("type", "--delay", "40", "9")
    xdotool("key", "alt+F4")
    # Nothing tells from outside when Wine has queued those keys, and a
    # window that took them would show them only then: a grace period.
    time.sleep(0.5)
    asked = time.monotonic()
    during = probe("--names")
    answered_in = time.monotonic() - asked
    if during["busy"]:
        fail(f"during the pause the window was too busy to answer ({answered_in:.2f}s)")
    held_up = Window(during)
    shot = screenshot()
    # Asked before the screenshot is read, which on a busy machine can outlast the pause.
    still_running = process.poll() is None
    if SHOTS:
        shutil.copy(shot, os.path.join(SHOTS, "windows-summary.png"))
    on_screen = panel_text_on_screen(w, shot)
    status = wait_exit(process, 10, "the program did not end after the pause")
    held = time.monotonic() - began
    print(f"during the pause the panel reads {on_screen!r}; the window answered in {answered_in:.2f}s "
          f"(busy: {during['busy']}) with the panel {held_up.panel['text']!r}; held {held:.2f}s; exit code {status}")
    # Two right answers of three count; the bad ones do not.
    if held_up.panel["text"] != fact("summary", 2, 3) or held_up.answer["text"] != typed:
        fail("the window did not answer during the pause, or took the input")
    if held_up.button["spoken"]["name"] != FACTS["button"] or not held_up.button["focused"] or not still_running:
        fail(f"during the pause Active Accessibility reads {held_up.button!r}")
    # The pause's length the drill's own tests pin; here only that the window stays for it.
    if not reads_as(on_screen, fact("summary", 2, 3)) or status != 0 or held < 4.0:
        fail("no summary on the screen, wrong pause or exit code")
    # A fault Wine let pass would end the program with a crash on Windows.
    log.seek(0)
    faults = [line for line in log.read().splitlines() if "EXCEPTION_ACCESS_VIOLATION" in line]
    if faults:
        fail(f"the program read or wrote memory it does not own: {faults[0]}")
    # Three verdicts and the summary, each announced once; the bad answers not.
    live.wait_for(lambda _: live.count(w.panel) == 4, "four announcements")
    # Nothing else announced: a new task's factors are read when the pupil comes to them.
    others = {heard for heard in live.lines() if heard != "listening" and heard != str(w.panel["handle"])}
    if others:
        fail(f"announced as well: {sorted(others)!r}")
    live.stop()
    os.remove(log.name)


def uncovered_in_pause():
    """Minimised and restored during the pause, the window is drawn again,
    and the pause still ends: what it holds back is input, not the
    window's own messages."""
    process, w = start()
    first, second = w.task()
    xdotool("type", "--delay", "40", str(first * second))
    xdotool("key", "Tab")
    when(lambda w: w.button["focused"], "the focus on Beenden")
    summary = fact("summary", 1, 1)
    xdotool("key", "space")
    when(lambda w: w.panel["text"] == summary, "the summary on the panel")
    minimise_and_restore()
    restored_in_pause = process.poll() is None
    redrawn = None
    # The limit only ends a test that has failed: the pause is four seconds.
    limit = time.monotonic() + 15
    while process.poll() is None and not (redrawn and reads_as(redrawn, summary)) and time.monotonic() < limit:
        shot = screenshot()
        redrawn = read_text(shot, panel_on_screen(w))
        os.remove(shot)
    wait_exit(process, 10, "minimised and restored during the pause, the program did not end after it")
    if restored_in_pause and not (redrawn and reads_as(redrawn, summary)):
        fail(f"minimised and restored during the pause, the window showed {redrawn!r} until its end")
    if not restored_in_pause:
        print("the pause ended before the window was restored: its drawing anew not seen")


def input_posted_in_pause():
    """What another program posts to the window during the pause, keys and
    mouse messages, is held back as the user's own input is; the window's
    other messages go on."""
    process, w = start()
    first, second = w.task()
    answer = str(first * second)
    xdotool("type", "--delay", "40", answer)
    xdotool("key", "Tab")
    w = when(lambda w: w.button["focused"], "the focus on Beenden")
    poster = start_in_wine(PROBE, "--post-in-pause", str(w.answer["handle"]), str(w.panel["handle"]),
                           stdout=subprocess.PIPE, text=True)
    if poster.stdout.readline().strip() != "waiting":
        fail("the probe that posts during the pause did not start")
    xdotool("key", "space")
    seen = json.loads(poster.communicate(timeout=30)[0])
    wait_exit(process, 10, "with input posted during the pause, the program did not end after it")
    if seen != answer:
        fail(f"input posted during the pause: the answer box held {answer!r}, then {seen!r}")
    print("input another program posts during the pause held back, its other messages handled")


def started_from_a_long_path():
    """Started from a path longer than the system's old limit of 260
    characters, as Wine starts one, the program still names its error box
    after its file."""
    folder = tempfile.mkdtemp(prefix="zorbix-long-path-")
    deep = os.path.join(folder, *["d" * 60] * 5)
    os.makedirs(deep)
    try:
        process, w = start(program=shutil.copy(PROGRAM, deep))
        xdotool("type", "--delay", "40", "abc")
        xdotool("key", "Tab")
        expect_box("abc")
        close_box_by_keyboard()
        xdotool("key", "alt+F4")
        wait_exit(process, 10, "started from a long path, the program did not end on Alt+F4")
    finally:
        shutil.rmtree(folder)
    print(f"started from a path of {len(deep) + 14} characters: the error box named after the file")


def closed_by_alt_f4():
    process, w = start()
    xdotool("type", "--delay", "40", "abc")
    began = time.monotonic()
    xdotool("key", "alt+F4")
    status = wait_exit(process, 5, "Alt+F4 did not end the program")
    took = time.monotonic() - began
    print(f"closed by Alt+F4 after {took:.2f}s with exit code {status}")
    if status != 0 or took > 2.0:
        fail("not ended at once with exit code 0")


def other_texts():
    """Text beyond Latin-1 arrives in the box intact, a long one shortened with
    the box's own words whole."""
    process, w = start()
    for typed, whole in (("Übung שלום ٥٦ 😀", True), ("7" * 100000, False)):
        # Pasted: Wine reads the keyboard map once, so typed characters beyond it get lost.
        subprocess.run(["xclip", "-selection", "clipboard", "-i"], input=typed, text=True, check=True,
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        # Wine hears of the X clipboard's new owner later: paste once it has.
        wait_for(lambda held: held == typed, "Wine's clipboard to hold the text", timeout=40,
                 read=lambda: wine_session.probe(PROBE, "--clipboard"))
        xdotool("key", "ctrl+v")
        when(lambda w: w.answer["text"] == typed, "the pasted text in the answer box", timeout=40)
        xdotool("key", "Tab")
        # Wine lays out a long line slowly: the box may take a while.
        box = when(lambda w: w.box is not None and box_message(w.box), "the error box", timeout=40).box
        text = box_message(box)
        if whole and text != fact("notANumber", typed):
            fail(f"the box says {text!r}")
        if not whole and not (text.endswith(fact("notANumber", "")[2:]) and "…" in text and len(text) <= 240):
            fail(f"the long text shown as {text!r}")
        close_box_by_keyboard()
        when(lambda w: w.button["focused"], "the focus on Beenden")
        xdotool("key", "Tab")
        when(lambda w: w.answer["focused"], "the focus back in the answer box")
    # Under Wine a program that took text from the X clipboard can wait at its
    # end for the clipboard owner; its end is shown by the other runs.
    process.kill()


def enter_clicks_the_button():
    """Enter on "Beenden" clicks it, whether the focus came by Tab, which makes
    it the default button, or stayed after a click that an error box cut
    short; Escape there does nothing."""
    for way in ("Tab", "click", "click, then Escape"):
        process, w = start()
        if way == "Tab":
            a, b = w.task()
            xdotool("type", "--delay", "40", str(a * b))
            xdotool("key", "Tab")
            when(lambda w: w.panel["text"] == fact("right") and w.button["focused"], "the verdict")
        else:
            xdotool("type", "--delay", "40", "x")
            click(w.client, w.button["rect"])
            expect_box("x")
            close_box_by_keyboard()
            when(lambda w: w.button["focused"], "the focus on Beenden after the box")
        if way == "click, then Escape":
            xdotool("key", "Escape", "shift+Tab")
            w = when(lambda w: w.answer["focused"], "the focus back in the answer box after Escape")
            if w.panel["text"] or process.poll() is not None:
                fail(f"Escape on Beenden did something: panel {w.panel['text']!r}")
            xdotool("key", "alt+F4")
            wait_exit(process, 10, "Alt+F4 did not end the drill")
            continue
        xdotool("key", "Return")
        status = wait_exit(process, 10, f"Enter on Beenden, reached by {way}, did not end the drill")
        if status != 0:
            fail(f"exit code {status}")


try:
    whole_drill()
    enter_clicks_the_button()
    other_texts()
    closed_by_alt_f4()
    uncovered_in_pause()
    input_posted_in_pause()
    started_from_a_long_path()
finally:
    stop_started()
passed()
