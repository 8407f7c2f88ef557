"""The drill's window on a page as a user sees and uses it, in a fresh
browser of one engine, for the tests of the drill in the browser."""

import contextlib
import os
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
from browser import open_browser, screenshots_folder, wait_for  # noqa: E402
from drill_facts import FACTS, fact, spoken_task  # noqa: E402

# The answer box by its place among the tab stops: its name is its task.
ANSWER = FACTS["spokenNames"]["EdErgebnis"]
ANSWER_SELECTOR = '.zorbix-form input[data-tab-stop="1"]'


class Drill:
    """The drill's window on a page, as a user sees and uses it."""

    def __init__(self, browser):
        self.b = browser
        # The program's: not the one the page draws before the program runs.
        wait_for(lambda: self.js("return !!document.querySelector('.zorbix-form:not([hidden], [data-premade]) input')"),
                 "the window")
        wait_for(lambda: self.value("Erster Faktor"), "the first task")

    def js(self, script, *args):
        return self.b.js(script, *args)

    def element(self, name):
        if name == ANSWER:
            return self.b.find(ANSWER_SELECTOR)
        return self.b.find(f'.zorbix-form [aria-label="{name}"]')

    def task_name(self):
        """What the answer box is named now: its task, once it has one."""
        first, second = self.value("Erster Faktor"), self.value("Zweiter Faktor")
        return spoken_task(first, second) if first and second else ANSWER

    def button(self):
        return self.b.find(".zorbix-button")

    def value(self, name):
        return self.js("return arguments[0].value", self.element(name))

    def panel(self):
        return self.js("const p = document.querySelector('.zorbix-panel'); return p ? p.textContent : null")

    def focus(self):
        """The control with the focus, by its name; the answer box as
        "Ergebnis" while it is named by the task it shows."""
        name = self.js("const e = document.activeElement; return e.getAttribute('aria-label') || e.textContent")
        return ANSWER if name == self.task_name() else name

    def product(self):
        return int(self.value("Erster Faktor")) * int(self.value("Zweiter Faktor"))

    def keys(self, *keys):
        self.b.keys(*keys)

    def click(self, element):
        self.b.click(element)

    def tap(self, element):
        self.b.tap(element)

    def click_beside(self):
        """A click on the page below the window's bottom left corner."""
        x, y = self.js("const r = document.querySelector('.zorbix-form').getBoundingClientRect();"
                       "return [Math.max(2, Math.round(r.left) - 4), Math.round(r.bottom) + 4]")
        self.b.pointer("mouse", x, y, "pointerDown", "pointerUp")

    def box(self):
        return self.js("const x = document.querySelector('dialog[open]');"
                       "return x && {role: x.getAttribute('role'), name: document.getElementById(x.getAttribute('aria-labelledby'))?.textContent,"
                       " text: x.querySelector('p').textContent, buttons: [...x.querySelectorAll('button')]"
                       ".map(b => b.textContent), stop: x.querySelector('[role=img]')?.getAttribute('aria-label')}")

    def settled(self):
        """Once the page has done what the last input led to, so that what did
        not happen can be told: a frame drawn since, then a task of its own,
        and no handler of the program still running."""
        wait_for(lambda: self.js("return new Promise((done) => requestAnimationFrame(() =>"
                                 " setTimeout(() => done(!window.Zorbix.busy), 0)))"),
                 "the page to finish with the input")

    def box_gone(self):
        """Closed, and the program on its way again: the box leaves the page
        only once the focus is back where the user moved it."""
        wait_for(lambda: self.js("return !document.querySelector('dialog')"), "the box to close")

    def expect_box(self, typed):
        box = wait_for(self.box, "the error box")
        expected = {"role": "dialog", "name": fact("errorCaption"), "text": fact("notANumber", typed),
                    "buttons": ["OK"], "stop": fact("errorSign")}
        check(box == expected, f"error box {box}")
        return box

    def watch_focus_after_box(self):
        """From now on, where the focus is as soon as the click (or the key
        that clicks) on the error box's OK is done: a key already waiting
        would land there."""
        self.js("if (window.zorbixFocusWatched) return; window.zorbixFocusWatched = true;"
                "window.addEventListener('click', (event) => {"
                " if (!event.target.closest || !event.target.closest('dialog')) return;"
                " const e = document.activeElement;"
                " window.zorbixFocusAfterBox = e.getAttribute('aria-label') || e.textContent; });")

    def focus_after_box(self):
        return self.js("return window.zorbixFocusAfterBox")

    def window_gone(self):
        return self.js("return !document.querySelector('.zorbix-form:not([hidden])')")


def check(condition, what):
    if not condition:
        raise AssertionError(what)


WATCH_ERRORS = ("window.zorbixErrors = [];"
                "addEventListener('error', (e) => window.zorbixErrors.push(String(e.message)), true);"
                "addEventListener('unhandledrejection', (e) => window.zorbixErrors.push(String(e.reason)));")


@contextlib.contextmanager
def drill_page(engine, url, touch_screen=None):
    """A fresh browser showing the drill at url; on a touch screen of (width, height) if asked."""
    b = open_browser(engine, touch_screen=touch_screen)
    if not drill_page.told:
        print("in", b.describe())
        drill_page.told = True
    try:
        # A script's error in an event handler passes without a word: the
        # pupil sees only that something did not happen.
        watched = b.before_scripts(WATCH_ERRORS)
        b.open(url)
        yield b, Drill(b)
        if watched:
            errors = b.js("return window.zorbixErrors")
            check(not errors, f"errors in the page's scripts: {errors}")
    finally:
        b.quit()


drill_page.told = False


def shoot(engine, browser, name):
    """The README's pictures are Chromium's."""
    if engine == "chromium":
        browser.screenshot(os.path.join(screenshots_folder(), name))
