"""The drill's window under Wine as the tests read and drive it: read
through WindowProbe.exe, given keys and the X focus through xdotool. The
tests that use it are called as  TEST.py PROGRAM.exe WindowProbe.exe  in a
Wine session."""

import json
import os
import subprocess
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from drill_facts import FACTS  # noqa: E402
from wine_session import fail  # noqa: E402
import wine_session  # noqa: E402

PROGRAM, PROBE = sys.argv[1], sys.argv[2]
CAPTION = FACTS["caption"]


def probe(*options):
    return wine_session.probe(PROBE, CAPTION, *options)


def wait_for(condition, what, timeout=10, read=probe):
    """The first reading (of the window, unless told) that meets the condition."""
    end = time.monotonic() + timeout
    while time.monotonic() < end:
        state = read()
        try:
            if condition(state):
                return state
        except (KeyError, TypeError, IndexError, StopIteration, ValueError):
            pass  # the window is not (or no longer) all there
        time.sleep(0.05)
    print(json.dumps(state, ensure_ascii=False))
    fail("timed out waiting for " + what)


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


class Window:
    """The drill's controls in one reading of the window."""

    def __init__(self, state):
        self.state = state
        window = state["window"]
        self.client = window["client"]
        controls = window["controls"]
        edits = sorted((c for c in controls if c["class"] == "Edit"), key=lambda c: c["rect"][0])
        self.zahl1, self.zahl2, self.answer = edits
        self.button = next(c for c in controls if c["class"] == "Button")
        panel = FACTS["places"]["PnAnzeige"]
        self.panel = next(c for c in controls
                          if c["rect"] == [panel["left"], panel["top"], panel["width"], panel["height"]])
        self.box = state["box"]

    def task(self):
        return int(self.zahl1["text"]), int(self.zahl2["text"])

    def focused(self):
        return next((c for c in self.state["window"]["controls"] if c["focused"]), None)


def when(condition, what, timeout=10):
    return Window(wait_for(lambda s: condition(Window(s)), what, timeout))


def x_window():
    return subprocess.run(["xdotool", "search", "--name", f"^{CAPTION}$"], check=True, capture_output=True,
                          text=True).stdout.split()[0]


def activate():
    """Gives the window the X focus, as a click on it would; Wine passes it on."""
    xdotool("windowactivate", "--sync", x_window())


def minimise_and_restore():
    """The window minimised and brought back by the window manager, as a
    pupil does from the task bar: it must be drawn anew."""
    window_id = x_window()
    xdotool("windowminimize", "--sync", window_id)
    xdotool("windowactivate", "--sync", window_id)
