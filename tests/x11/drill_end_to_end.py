#!/usr/bin/python3
"""A whole drill on a real X server and window manager: real input through
xdotool, and what the window shows read back through AT-SPI, the way a
screen reader reads it."""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

PROGRAM = sys.argv[1]
SHOTS = os.environ.get("ZORBIX_SCREENSHOTS")
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from drill_facts import FACTS, fact  # noqa: E402

CAPTION = FACTS["caption"]
events = []


def fail(message):
    print("FAIL:", message)
    sys.exit(1)


def pump(seconds=0.05):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        time.sleep(0.01)


def wait_for(condition, what, timeout=10):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            if condition():
                return
        except Exception:
            pass
    fail("timed out waiting for " + what)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


def find(root, role, name=None):
    for child in root:
        if child is None:
            continue
        if child.getRoleName() == role and (name is None or child.name == name):
            return child
        found = find(child, role, name)
        if found:
            return found
    return None


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and find(app, "frame", CAPTION):
            return app
    return None


def focused(obj):
    return obj.getState().contains(pyatspi.STATE_FOCUSED)


def text_of(obj):
    return obj.queryText().getText(0, -1)


def on_event(event):
    # Asks the program nothing: during the pause it cannot answer.
    events.append((event.type, event.source))


def dark_pixels(png, extents):
    x, y, w, h = extents
    crop = f"{w - 4}x{h - 4}+{x + 2}+{y + 2}"
    out = subprocess.run(["convert", png, "-crop", crop, "+repage", "-colorspace", "Gray",
                          "-threshold", "40%", "-negate", "-format", "%[fx:round(mean*w*h)]", "info:"],
                         check=True, capture_output=True, text=True)
    return int(out.stdout)


def wait_exit(process, seconds, complaint):
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        fail(complaint)



def start():
    process = subprocess.Popen([PROGRAM])
    app = None

    def started():
        nonlocal app
        app = application()
        return app is not None
    wait_for(started, "the window")
    return process, app


def whole_drill():
    process, app = start()
    frame = find(app, "frame", CAPTION)
    names = FACTS["spokenNames"]
    zahl1 = find(frame, "text", names["EdZahl1"])
    zahl2 = find(frame, "text", names["EdZahl2"])
    answer = find(frame, "text", names["EdErgebnis"])
    button = find(frame, "push button", names["BtEnde"])
    panel = find(frame, "label", names["PnAnzeige"])
    for control, label in ((zahl1, "EdZahl1"), (zahl2, "EdZahl2"), (answer, "EdErgebnis"),
                           (button, "BtEnde"), (panel, "PnAnzeige")):
        if control is None:
            fail("no control named " + names[label])

    def task():
        return int(text_of(zahl1)), int(text_of(zahl2))

    def announced():
        return sum(1 for e in events if e[0].endswith("accessible-description") and e[1] == panel)

    # The start state.
    wait_for(lambda: focused(answer), "the focus in the answer box")
    a, b = task()
    if not (2 <= a <= 13 and 2 <= b <= 21):
        fail(f"first task {a} * {b} out of range")
    if text_of(answer) or panel.description:
        fail("answer box or panel not empty at start")

    # A right answer, left with Tab.
    xdotool("type", "--delay", "40", str(a * b))
    xdotool("key", "Tab")
    wait_for(lambda: panel.description == fact("right"), "the right verdict")
    wait_for(lambda: announced() == 1, "the verdict announced")
    wait_for(lambda: focused(button), "the focus on Beenden")

    # A wrong answer, left with Shift+Tab: Tab back selects the old one.
    xdotool("key", "Tab")
    wait_for(lambda: focused(answer), "the focus back in the answer box")
    a, b = task()
    xdotool("type", "--delay", "40", str(a * b + 1))
    xdotool("key", "shift+Tab")
    wrong = fact("wrong", a * b)
    wait_for(lambda: panel.description == wrong, "the wrong verdict")
    wait_for(lambda: announced() == 2, "the wrong verdict announced")

    # A bad answer: the error box, closed with the keyboard, changes nothing.
    xdotool("key", "Tab")
    wait_for(lambda: focused(answer), "the focus back in the answer box")
    before = task()
    xdotool("type", "--delay", "40", "abc")
    xdotool("key", "Tab")
    box = None

    def box_shown():
        nonlocal box
        box = find(app, "alert")
        return box is not None
    wait_for(box_shown, "the error box")
    message = find(box, "label", fact("notANumber", "abc"))
    if box.name != fact("errorCaption") or message is None:
        fail(f"error box {box.name!r} without the expected message")
    xdotool("key", "Return")
    wait_for(lambda: find(app, "alert") is None, "the error box to close")
    wait_for(lambda: focused(button), "the focus on Beenden after the error box")
    if task() != before or panel.description != wrong:
        fail("the bad answer changed the task or the panel")

    wait_for(lambda: announced() == 2, "both verdicts announced")

    # Beenden: the summary is on the screen during the pause, then the end.
    extents = tuple(panel.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))
    began = time.monotonic()
    xdotool("key", "space")
    pump(1.5)
    shot = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"zorbix-e2e-{os.getpid()}.png")
    subprocess.run(["import", "-window", "root", shot], check=True)
    dark = dark_pixels(shot, extents)
    if SHOTS:
        subprocess.run(["cp", shot, os.path.join(SHOTS, "end-to-end-summary.png")], check=True)
    os.remove(shot)
    status = wait_exit(process, 10, "the program did not end after the pause")
    held = time.monotonic() - began
    print(f"summary: {dark} dark pixels in the panel during the pause; held {held:.2f}s; exit code {status}")
    if dark < 300:
        fail("no summary on the screen during the pause")
    if status != 0 or not 4.0 <= held < 7.0:
        fail("wrong exit code or pause")
    # The summary is announced before the pause; its text is on the screen.
    if announced() != 3:
        fail("the summary was not announced")


def closed_by_window_manager():
    process, app = start()
    answer = find(app, "text", FACTS["spokenNames"]["EdErgebnis"])
    wait_for(lambda: focused(answer), "the focus in the answer box")
    xdotool("type", "--delay", "40", "abc")
    began = time.monotonic()
    xdotool("key", "alt+F4")
    status = wait_exit(process, 5, "Alt+F4 did not end the program")
    took = time.monotonic() - began
    print(f"closed by the window manager after {took:.2f}s with exit code {status}")
    if status != 0 or took > 2.0:
        fail("not ended at once with exit code 0")


pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description")
whole_drill()
closed_by_window_manager()
print("PASS")
