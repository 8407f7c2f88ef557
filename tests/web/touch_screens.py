#!/usr/bin/python3
"""The drill on touch screens in one browser engine: the window's size and
place on phones and tablets, and the on-screen keyboard's action key.
    touch_screens.py ENGINE SITE-FOLDER"""

import os
import sys

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import ENGINES, Site, wait_for  # noqa: E402
import drill_window  # noqa: E402
from drill_window import check, fact  # noqa: E402

ENGINE, SITE = sys.argv[1], sys.argv[2]


def drill_page(url, touch_screen=None):
    return drill_window.drill_page(ENGINE, url, touch_screen)


def shoot(browser, name):
    drill_window.shoot(ENGINE, browser, name)

# (width, height) in CSS px. A tablet's on-screen keyboard may cover the
# lower half of the screen.
SCREENS = {
    "phone, portrait": (360, 640),
    "phone, landscape": (640, 360),
    "tablet, portrait": (768, 1024),
    "large tablet, portrait": (820, 1180),
    "tablet, landscape": (1024, 768),
}
TARGET = 24  # the smallest target a finger is given
SAFARI_FONT = 15  # at 16 px Safari would not zoom at all; 15 is at most 1.07 x

LAYOUT = """
const box = (e) => { const r = e.getBoundingClientRect(); return {left: r.left, top: r.top, right: r.right,
    bottom: r.bottom, width: r.width, height: r.height}; };
const frame = document.querySelector('.zorbix-form');
const answer = frame.querySelector('input[data-tab-stop="1"]');
return {
    size: [document.documentElement.clientWidth, innerHeight],
    window: box(frame),
    panel: box(frame.querySelector('.zorbix-panel')),
    targets: [...frame.querySelectorAll('input, button')].map((e) =>
        [e.getAttribute('aria-label') || e.textContent, box(e)]),
    answerFont: parseFloat(getComputedStyle(answer).fontSize) * answer.currentCSSZoom,
    enterKey: answer.enterKeyHint,
    typingAids: {spellcheck: answer.spellcheck, autocomplete: answer.autocomplete},
    viewport: document.querySelector('meta[name=viewport]').content,
};"""


def layout(site, kind, screen):
    with drill_page(site.url, touch_screen=screen) as (d, w):
        got = w.js(LAYOUT)
        width, height = got["size"]
        window, panel = got["window"], got["panel"]
        phone_portrait = kind == "phone, portrait"
        tablet = kind.startswith(("tablet", "large tablet"))
        check(window["left"] >= 0 and window["top"] >= 0 and window["right"] <= width and window["bottom"] <= height,
              f"{kind}: the window {window} leaves the {width}x{height} viewport")
        if not phone_portrait:
            check(window["width"] >= 0.9 * width, f"{kind}: the window is {window['width']:.0f} px of {width}")
            for name, target in got["targets"]:
                check(target["width"] >= TARGET and target["height"] >= TARGET,
                      f"{kind}: {name!r} is {target['width']:.1f}x{target['height']:.1f} px")
        if tablet:
            check(panel["bottom"] <= height / 2, f"{kind}: the panel ends at {panel['bottom']:.0f} of {height} px")
        if screen[0] == 768:
            check(got["answerFont"] >= SAFARI_FONT, f"{kind}: the answer's font is {got['answerFont']:.1f} px")
        check(got["enterKey"] == "next", f"the keyboard's action key: {got['enterKey']!r}")
        # An answer is no word: neither checked and corrected as one (the
        # keyboard's suggestions, a red underline) nor offered from before.
        check(got["typingAids"] == {"spellcheck": False, "autocomplete": "off"},
              f"the answer box's typing aids: {got['typingAids']}")
        check("maximum-scale" not in got["viewport"] and "user-scalable" not in got["viewport"],
              f"pinch zoom taken away: {got['viewport']!r}")
        shoot(d, f"web-touch-{screen[0]}x{screen[1]}.png")
        smallest = min(min(t["width"], t["height"]) for _, t in got["targets"])
        print(f"{kind} {width}x{height}: window {window['width']:.0f}x{window['height']:.0f} at the top, "
              f"panel to {panel['bottom']:.0f} px, smallest target {smallest:.0f} px, "
              f"answer font {got['answerFont']:.1f} px")


def selected_answer(w):
    return w.focus() == "Ergebnis" and w.js("const e = document.activeElement; return"
                                            " e.value !== '' && e.selectionStart === 0 && e.selectionEnd === e.value.length")


def action_key(site):
    # On a tablet: the answer tapped, typed on the keyboard, handed in by
    # its action key; the box keeps the focus with the answer selected.
    with drill_page(site.url, touch_screen=SCREENS["tablet, portrait"]) as (d, w):
        w.tap(w.element("Ergebnis"))
        w.keys(str(w.product()), Keys.RETURN)
        wait_for(lambda: w.panel() == fact("right"), "the right answer handed in by Enter")
        check(selected_answer(w), "after a right answer: the answer box lost the focus or its selection")
        product = w.product()
        w.keys(str(product + 1), Keys.RETURN)
        wait_for(lambda: w.panel() == fact("wrong", product), "the wrong answer handed in by Enter")
        check(selected_answer(w), "after a wrong answer: the answer box lost the focus or its selection")
        # A keyboard attached to the tablet: Tab on to the button and back,
        # with a right answer; then a bad one handed in by Enter: the box
        # gives the focus back to the answer box, not to where Tab went before.
        w.keys(str(w.product()), Keys.TAB, Keys.TAB)
        check(w.focus() == "Ergebnis", f"Tab and Tab again led to {w.focus()!r}")
        task = (w.value("Erster Faktor"), w.value("Zweiter Faktor"))
        w.keys("abc", Keys.RETURN)
        w.expect_box("abc")
        w.tap(d.find("dialog[open] button"))
        w.box_gone()
        check(selected_answer(w) and w.value("Ergebnis") == "abc", f"after the error box: the focus on {w.focus()!r}")
        check(w.panel() == fact("right") and (w.value("Erster Faktor"), w.value("Zweiter Faktor")) == task,
              "the bad answer changed the task or the panel")
        # Tab on to the button, whose Enter is its click, as everywhere.
        w.keys(str(w.product()), Keys.TAB)
        check(w.focus() == fact("button"), f"Tab led to {w.focus()!r}")
        w.keys(Keys.RETURN)
        wait_for(lambda: w.panel() == fact("summary", 3, 4), "the summary after Enter on the button")
        print("tablet: the keyboard's Enter hands in a right, a wrong and a bad answer; the answer box keeps the "
              "focus, its text selected; on the button it ends the drill")


def pointer_switched(site):
    # A laptop folded into a tablet: its mouse gives way to a finger while
    # the drill runs, and the window fits itself to a finger at once, as
    # wide as the page; and back to its place once the mouse is back.
    with drill_page(site.url) as (d, w):
        placed = w.js(LAYOUT)["window"]

        def fitted_to_finger():
            got = w.js(LAYOUT)
            return got["window"]["width"] >= 0.9 * got["size"][0] and got["window"]

        d.switch_pointer(True)
        wide = wait_for(fitted_to_finger, "the window fitted to a finger")
        d.switch_pointer(False)
        wait_for(lambda: w.js(LAYOUT)["window"] == placed, "the window back at its place")
        w.keys(str(w.product()), Keys.TAB)
        wait_for(lambda: w.panel() == fact("right"), "the right answer checked after the pointer changed")
        print(f"the pointer switched: the window {placed['width']:.0f} px wide, then {wide['width']:.0f} px, "
              "then as before")


def main():
    engine = ENGINES[ENGINE]
    if not engine.can_be_coarse:
        print(f"{engine.name}'s driver cannot make a touch screen's coarse pointer: nothing to test here")
        print("PASS")
        return
    site = Site(SITE)
    try:
        for kind, screen in SCREENS.items():
            layout(site, kind, screen)
        action_key(site)
        if engine.can_switch_pointer:
            pointer_switched(site)
        else:
            print(f"{engine.name}'s driver cannot switch the pointer while the page runs: left out")
    finally:
        site.stop()
    print("PASS")


if __name__ == "__main__":
    main()
