"""A whole drill on a Linux desktop session: real input through the
desktop's own tools, and what the window shows read back through AT-SPI,
the way a screen reader reads it.

The drill is the same on every desktop; a desktop (X11, Wayland) brings
how keys are typed, where a control is on the screen, how a click and a
screenshot are made, and how its window manager closes a window:

    type(text), key(name)      name: "Tab", "shift+Tab", "Return", "space"
    screen_rect(accessible)    (x, y, width, height) on the screen
    click(rect), screenshot(png), close_window()

and, where it can tell, has_window_icon(), names_its_launcher(),
resize_window(width, height) and window_size().
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from drill_facts import FACTS, fact, spoken_task
from screen_text import read_text, reads_as

CAPTION = FACTS["caption"]
NAMES = FACTS["spokenNames"]
SHOTS = os.environ.get("ZORBIX_SCREENSHOTS")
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


# The limits only end a test that has already failed: a busy machine is slow, not wrong.
def wait_for(condition, what, timeout=60):
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        pump()
        try:
            if condition():
                return
        except Exception:
            pass
    fail("timed out waiting for " + what)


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


def find_answer(root):
    """The answer box: named by its task once it has one, by its own name before."""
    factors = find(root, "text", NAMES["EdZahl1"]), find(root, "text", NAMES["EdZahl2"])
    if None in factors:
        return None
    return find(root, "text", spoken_task(*(text_of(f) for f in factors))) or find(root, "text", NAMES["EdErgebnis"])


def application():
    for app in pyatspi.Registry.getDesktop(0):
        if app is not None and find(app, "frame", CAPTION):
            return app
    return None


def has_state(obj, state):
    return obj.getState().contains(state)


def focused(obj):
    return has_state(obj, pyatspi.STATE_FOCUSED)


def text_of(obj):
    return obj.queryText().getText(0, -1)


def on_event(event):
    # Asks the program nothing: during the pause it cannot answer.
    events.append((event.type, event.source))


def wait_exit(process, seconds, complaint):
    try:
        return process.wait(timeout=seconds)
    except subprocess.TimeoutExpired:
        process.kill()
        fail(complaint)


def start(program):
    process = subprocess.Popen([program])
    app = None

    def started():
        nonlocal app
        app = application()
        return app is not None
    wait_for(started, "the window")
    return process, app


class Window:
    """The drill's window as a screen reader sees it."""

    def __init__(self, app):
        self.app = app
        frame = find(app, "frame", CAPTION)
        self.zahl1 = find(frame, "text", NAMES["EdZahl1"])
        self.zahl2 = find(frame, "text", NAMES["EdZahl2"])
        self.answer = find_answer(frame)
        self.button = find(frame, "push button", NAMES["BtEnde"])
        self.panel = find(frame, "label", NAMES["PnAnzeige"])
        for control, label in ((self.zahl1, "EdZahl1"), (self.zahl2, "EdZahl2"), (self.answer, "EdErgebnis"),
                               (self.button, "BtEnde"), (self.panel, "PnAnzeige")):
            if control is None:
                fail("no control named " + NAMES[label])

    def task(self):
        task = int(text_of(self.zahl1)), int(text_of(self.zahl2))
        if self.answer.name != spoken_task(*task):
            fail(f"the answer box is named {self.answer.name!r} for the task {task}")
        return task

    def announced(self):
        return sum(1 for e in events if e[0].endswith("accessible-description") and e[1] == self.panel)

    def box(self):
        return find(self.app, "alert")

    def expect_box(self, typed, desktop):
        """The error box for TYPED, closed with the keyboard."""
        wait_for(lambda: self.box() is not None, "the error box")
        box = self.box()
        if box.name != fact("errorCaption") or find(box, "label", fact("notANumber", typed)) is None:
            fail(f"error box {box.name!r} without the message for {typed!r}")
        desktop.key("Return")
        wait_for(lambda: self.box() is None, "the error box to close")


def whole_drill(program, desktop):
    process, app = start(program)
    w = Window(app)

    # The start state.
    wait_for(lambda: focused(w.answer), "the focus in the answer box")
    a, b = w.task()
    if not (2 <= a <= 13 and 2 <= b <= 21):
        fail(f"first task {a} * {b} out of range")
    if text_of(w.answer) or w.panel.description:
        fail("answer box or panel not empty at start")
    # The program's icon on its window, as the taskbar and the window
    # switcher show it; it follows the first frame. Where the desktop can
    # tell (X11).
    if hasattr(desktop, "has_window_icon"):
        wait_for(desktop.has_window_icon, "the program's icon on the window")
    if hasattr(desktop, "names_its_launcher") and not desktop.names_its_launcher():
        fail("the window's class is not the one its launcher looks for (the desktop entry's StartupWMClass)")

    # A right answer, left with Tab.
    desktop.type(str(a * b))
    desktop.key("Tab")
    wait_for(lambda: w.panel.description == fact("right"), "the right verdict")
    wait_for(lambda: w.announced() == 1, "the verdict announced")
    wait_for(lambda: focused(w.button), "the focus on Beenden")

    # A wrong answer, left with Shift+Tab: Tab back selects the old one.
    desktop.key("Tab")
    wait_for(lambda: focused(w.answer), "the focus back in the answer box")
    a, b = w.task()
    desktop.type(str(a * b + 1))
    desktop.key("shift+Tab")
    wrong = fact("wrong", a * b)
    wait_for(lambda: w.panel.description == wrong, "the wrong verdict")
    wait_for(lambda: w.announced() == 2, "the wrong verdict announced")

    # A bad answer: the error box, closed with the keyboard, changes nothing,
    # and the focus stays where the user moved it.
    desktop.key("Tab")
    wait_for(lambda: focused(w.answer), "the focus back in the answer box")
    before = w.task()
    desktop.type("abc")
    desktop.key("Tab")
    w.expect_box("abc", desktop)
    wait_for(lambda: focused(w.button), "the focus on Beenden after the error box")
    if w.task() != before or w.panel.description != wrong:
        fail("the bad answer changed the task or the panel")

    # A click on "Beenden" with a bad answer pending: the box, no summary,
    # and the button neither held down nor clicked.
    desktop.key("Tab")
    wait_for(lambda: focused(w.answer), "the focus back in the answer box")
    desktop.type("xyz")
    desktop.click(desktop.screen_rect(w.button))
    w.expect_box("xyz", desktop)
    wait_for(lambda: focused(w.button), "the focus on Beenden after the click's error box")
    pump(1.0)
    if process.poll() is not None or w.panel.description != wrong:
        fail("the click on Beenden went on to the summary")
    if has_state(w.button, pyatspi.STATE_PRESSED):
        fail("Beenden stayed pressed after the error box")
    wait_for(lambda: w.announced() == 2, "both verdicts announced, nothing else")

    # Beenden: the summary is on the screen during the pause, then the end.
    # One right and one wrong answer count; the bad ones do not. The window
    # answers a screen reader throughout; keys, a click and the window
    # manager's close do nothing.
    summary = fact("summary", 1, 2)
    panel_rect = desktop.screen_rect(w.panel)
    answer_rect = desktop.screen_rect(w.answer)
    typed = text_of(w.answer)
    began = time.monotonic()
    desktop.key("space")
    pump(0.5)
    desktop.type("9")
    desktop.click(answer_rect)
    desktop.type("9")
    desktop.close_window()
    pump(0.5)
    shot = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"zorbix-e2e-{os.getpid()}.png")
    desktop.screenshot(shot)
    # The window is asked before the screenshot is read, which on a busy
    # machine can take longer than the pause.
    asked = time.monotonic()
    heard = (w.panel.description, text_of(w.answer), focused(w.button))
    answered_in = time.monotonic() - asked
    still_running = process.poll() is None
    on_screen = read_text(shot, panel_rect)
    if SHOTS:
        subprocess.run(["cp", shot, os.path.join(SHOTS, f"{desktop.name}-summary.png")], check=True)
    os.remove(shot)
    status = wait_exit(process, 60, "the program did not end after the pause")
    held = time.monotonic() - began
    print(f"during the pause the panel reads {on_screen!r}; the window answered {heard!r} "
          f"in {answered_in:.2f}s; held {held:.2f}s; exit code {status}")
    if not reads_as(on_screen, summary):
        fail(f"not the summary {summary!r} on the screen during the pause")
    # Answered while the summary is held: before the pause could have ended.
    if heard != (summary, typed, True) or asked + answered_in - began >= 4.0 or not still_running:
        fail("the window did not answer during the pause, or took the input")
    # The pause's length the drill's own tests pin; here only that the window
    # stays for it, however slowly a busy machine ends the program after.
    if status != 0 or held < 4.0:
        fail("wrong exit code or pause")
    # The summary is announced before the pause; its text is on the screen.
    if w.announced() != 3:
        fail("the summary was not announced")


def closed_by_desktop(program, desktop):
    """Closed by the window manager with a bad answer pending: at once, no box."""
    process, app = start(program)
    answer = find_answer(app)
    wait_for(lambda: focused(answer), "the focus in the answer box")
    # A size the user gives the window stays when it is moved: the designed
    # one is set once. Where the desktop can tell (X11).
    resized = hasattr(desktop, "window_size")
    if resized:
        users = desktop.resize_window(700, 300)
        wait_for(lambda: desktop.window_size() == users, "the window at the user's size")
    desktop.type("abc")
    wait_for(lambda: text_of(answer) == "abc", "the typed answer")
    if resized and desktop.window_size() != users:
        fail(f"the window went from the user's size {users} to {desktop.window_size()}")
    began = time.monotonic()
    desktop.close_window()
    status = wait_exit(process, 60, "closing by the window manager did not end the program")
    took = time.monotonic() - began
    print(f"closed by the window manager after {took:.2f}s with exit code {status}")
    if status != 0 or took > 2.0:
        fail("not ended at once with exit code 0")


def without_window_manager(program, desktop):
    """No window manager gives the window the focus: it takes it itself, a
    right answer is typed, and Beenden ends the program."""
    process, app = start(program)
    w = Window(app)
    wait_for(lambda: focused(w.answer), "the focus in the answer box")
    a, b = w.task()
    desktop.type(str(a * b))
    desktop.key("Tab")
    wait_for(lambda: w.panel.description == fact("right"), "the right verdict")
    wait_for(lambda: focused(w.button), "the focus on Beenden")
    desktop.key("space")
    if wait_exit(process, 60, "Beenden did not end the program") != 0:
        fail("Beenden ended the program with an error")
    print("PASS")


def run(program, desktop):
    pyatspi.Registry.registerEventListener(on_event, "object:property-change:accessible-description")
    whole_drill(program, desktop)
    closed_by_desktop(program, desktop)
    print("PASS")
