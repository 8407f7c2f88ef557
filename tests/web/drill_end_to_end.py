#!/usr/bin/python3
"""The whole drill in one browser engine (chromium, webkit or firefox) with
real keys, clicks and taps: the site from a server on 127.0.0.1, the single
page from file://, and the site again offline after one visit.
    drill_end_to_end.py ENGINE SITE-FOLDER SINGLE-PAGE"""

import os
import shutil
import sys
import time

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Site, controlled_by_service_worker, wait_for  # noqa: E402
import drill_window  # noqa: E402
from drill_window import Drill, check, fact  # noqa: E402

ENGINE, SITE, PAGE = sys.argv[1], sys.argv[2], sys.argv[3]


def drill_page(url, touch_screen=None):
    return drill_window.drill_page(ENGINE, url, touch_screen)


def shoot(browser, name):
    drill_window.shoot(ENGINE, browser, name)


def whole_drill(site):
    with drill_page(site.url) as (d, w):
        check(w.focus() == "Ergebnis" and w.value("Ergebnis") == "" and w.panel() == "", "start state")
        check(" ".join(d.title.split()) == " ".join(fact("caption").split()), f"page title {d.title!r}")
        names = w.js("return [...document.querySelectorAll('.zorbix-client > [aria-label]')]"
                     ".map(e => e.getAttribute('aria-label'))")
        check({"Erster Faktor", "Zweiter Faktor", w.task_name(), "Anzeige", "mal", "gleich"} <= set(names),
              f"names {names}")
        shoot(d, "web-window.png")

        # Enter submits nothing; a right answer, left with Tab.
        first = w.product()
        w.keys(str(first), Keys.RETURN)
        check(w.panel() == "" and w.focus() == "Ergebnis", "Enter in the answer box did something")
        w.keys(Keys.TAB)
        check(w.panel() == fact("right") and w.focus() == fact("button"), f"right answer: {w.panel()!r}")
        # Tab back selects the old answer; a wrong one, left with Shift+Tab.
        second = w.product()
        w.keys(Keys.TAB, str(second + 1))
        check(w.value("Ergebnis") == str(second + 1), "the old answer was not replaced")
        d.chord(Keys.SHIFT, Keys.TAB)
        check(w.panel() == fact("wrong", second) and w.focus() == fact("button"), f"wrong answer: {w.panel()!r}")

        # A bad answer: the box, closed by Return, changes nothing; the focus
        # is where the user moved.
        task = (w.value("Erster Faktor"), w.value("Zweiter Faktor"))
        w.keys(Keys.TAB, "abc", Keys.TAB)
        w.expect_box("abc")
        shoot(d, "web-error-box.png")
        w.click(w.element("Anzeige"))  # a click elsewhere: the box keeps the focus
        w.watch_focus_after_box()
        w.keys(Keys.RETURN)
        w.box_gone()
        check(w.focus() == fact("button") and w.panel() == fact("wrong", second), "after the box")
        check(w.focus_after_box() == fact("button"), f"focus in the task after Return: {w.focus_after_box()!r}")
        check((w.value("Erster Faktor"), w.value("Zweiter Faktor")) == task, "the task changed")

        # Left by a click on a factor box: the box, closed by a click on OK.
        w.keys(Keys.TAB, "12 ", )
        w.click(w.element("Erster Faktor"))
        w.expect_box("12 ")
        w.click(d.find("dialog[open] button"))
        w.box_gone()
        check(w.focus() == "Erster Faktor", f"focus after OK: {w.focus()}")
        check(w.focus_after_box() == "Erster Faktor", f"focus in the task after OK: {w.focus_after_box()!r}")

        # A click on a factor box checks a right answer.
        w.click(w.element("Ergebnis"))
        w.js("arguments[0].select()", w.element("Ergebnis"))
        right = w.product()
        w.keys(str(right))
        w.click(w.element("Zweiter Faktor"))
        check(w.panel() == fact("right"), f"click on a factor box: {w.panel()!r}")

        # A press on "Beenden" with a bad answer pending: the box, and the
        # button not clicked, even when the press is held until the box is gone.
        w.click(w.element("Ergebnis"))
        w.js("arguments[0].select()", w.element("Ergebnis"))
        w.keys("xyz")
        d.press(w.button())
        w.expect_box("xyz")
        w.keys(Keys.RETURN)
        w.box_gone()
        d.release(w.button())
        w.settled()
        check(w.panel() == fact("right") and w.focus() == fact("button"), f"after the held press: {w.panel()!r}")

        # Space: the summary on the screen through the pause, in which typed
        # keys, clicks and the close box change nothing; then the window goes.
        w.keys(Keys.SPACE)
        start = time.monotonic()
        wait_for(lambda: w.panel() == fact("summary", 2, 3), "the summary")
        shoot(d, "web-summary.png")
        w.keys(Keys.TAB, "77")
        w.click(w.element("Ergebnis"))
        w.keys("88", Keys.TAB)
        w.click(d.find('.zorbix-close[aria-label="Schließen"]'))
        check(w.value("Ergebnis") == "xyz" and w.panel() == fact("summary", 2, 3), "input during the pause")
        # How long the pause is, the drill's own tests pin; here only that
        # the summary stays for it, however slowly a busy machine goes on.
        wait_for(w.window_gone, "the end", timeout=60)
        held = time.monotonic() - start
        check(3.8 <= held, f"held {held:.2f} s")
        again = d.find("a.zorbix-again")
        again_text = w.js("return arguments[0].textContent", again)
        check("Kleiner Zorbix Multiplikation" in again_text, f"the way back: {again_text!r}")
        # With the program's icon above its name, as on a home screen, once
        # the browser has it.
        wait_for(lambda: w.js("const i = arguments[0].querySelector('img'); return i && i.complete &&"
                              " i.naturalWidth > 0 && i.src === document.querySelector('link[rel=icon]').href",
                              again), "the way back's icon")

        # Started again: from zero, the focus in the answer box.
        w.click(again)
        w = Drill(d)
        check(w.focus() == "Ergebnis" and w.panel() == "", "the new run")
        w.keys(str(w.product() + 1), Keys.TAB, Keys.SPACE)
        wait_for(lambda: w.panel() == fact("summary", 0, 1), "the new run's summary")
        print(f"whole drill: summary held {held:.2f} s, then the window went; started again from zero by the way "
              "back, with its icon")


def press_that_keeps_no_focus(site):
    # As in Safari, and in Firefox on a Mac: a press on a button leaves the
    # focus where it was, unless the page moves it.
    with drill_page(site.url) as (d, w):
        w.js("addEventListener('mousedown', (e) => { if (e.target.tagName === 'BUTTON') e.preventDefault(); }, true)")
        w.keys(str(w.product()))
        w.click(w.button())
        wait_for(lambda: w.panel() == fact("summary", 1, 1), "the answer counted before the summary")
        print("a browser that focuses no button on a press: the answer is checked all the same")


def tab_order_and_boxes_closed_by_click(site):
    with drill_page(site.url) as (d, w):
        # A click beside the window takes the focus off it; Tab leads back
        # into it, to its first tab stop, as from the browser's toolbar.
        w.click_beside()
        check(w.js("return document.activeElement === document.body"), "a click beside the window kept the focus")
        w.keys(Keys.TAB)
        check(w.focus() == "Ergebnis", f"Tab from beside the window went to {w.focus()!r}")
        # Shift+Tab goes round the window's two tab stops backwards.
        w.keys(str(w.product()))
        d.chord(Keys.SHIFT, Keys.TAB)
        check(w.focus() == fact("button") and w.panel() == fact("right"),
              f"Shift+Tab from the answer box went to {w.focus()!r}")
        d.chord(Keys.SHIFT, Keys.TAB)
        check(w.focus() == "Ergebnis", f"Shift+Tab from the button went to {w.focus()!r}")
        w.keys("abc")
        d.chord(Keys.SHIFT, Keys.TAB)
        w.expect_box("abc")
        w.keys(Keys.RETURN)
        w.box_gone()
        check(w.focus() == fact("button"), f"after the box of Shift+Tab: focus on {w.focus()!r}")
        # A click on the button with a bad answer: the box, closed by a click
        # on OK; the first Space on the button then ends the drill.
        w.keys(Keys.TAB, str(w.product()), Keys.TAB, Keys.TAB, "xyz")
        w.click(w.button())
        w.expect_box("xyz")
        w.click(d.find("dialog[open] button"))
        w.box_gone()
        check(w.focus() == fact("button"), f"after OK: focus on {w.focus()!r}")
        w.keys(Keys.SPACE)
        wait_for(lambda: w.panel() == fact("summary", 2, 2), "the summary after one Space")
        print("Shift+Tab keeps to the window's tab order; after a box closed by a click, one Space ends")


def press_held_through_the_box(site):
    # The press on the button raises the box and is held while Enter closes
    # it; let go beside the button, it is no click, and the next click is.
    with drill_page(site.url) as (d, w):
        w.keys("abc")
        d.press(w.button())
        w.expect_box("abc")
        w.keys(Keys.RETURN)
        w.box_gone()
        d.release(d.find(".zorbix-label"))
        check(w.panel() == "", f"the press let go beside the button clicked it: {w.panel()!r}")
        w.click(w.button())
        wait_for(lambda: w.panel() == fact("summary", 0, 0), "the summary after the next click")
        print("a press held through the box and let go beside the button: no click; the next click ends")


def close_box(site):
    with drill_page(site.url) as (d, w):
        w.keys("abc")
        # The page losing the focus to another tab is no exit: no check, and
        # coming back finds the focus where it was.
        d.other_tab_and_back()
        w.settled()
        check(not w.box() and w.focus() == "Ergebnis", f"after another tab: box {w.box()}, focus {w.focus()}")
        close = d.find('.zorbix-close[aria-label="Schließen"]')
        # A press on the close box let go beside it closes nothing, and the
        # focus stays where it was.
        d.press(close)
        d.release(d.find(".zorbix-label"))
        check(not w.box() and w.focus() == "Ergebnis" and not w.window_gone(),
              f"after a press on the close box let go beside it: box {w.box()}, focus {w.focus()}")
        w.click(close)
        wait_for(w.window_gone, "the window to close", timeout=2)
        check(not w.box() and w.panel() in ("", None), "the pending answer was checked")
        print("another tab: no check; the close box: ends at once, the pending answer unchecked")


def accessibility(site):
    with drill_page(site.url) as (d, w):
        # What the page keeps for screen readers alone is not shown.
        shown = w.js("return document.body.innerText")
        check(shown.count(fact("explanation")) == 1, f"the instruction is shown {shown.count(fact('explanation'))} times")
        w.keys(str(w.product()), Keys.TAB)
        # The window is named by its caption, its runs of blanks made one
        # as every accessible name is.
        expected = {"Erster Faktor": "textbox", "Zweiter Faktor": "textbox", w.task_name(): "textbox",
                    fact("button"): "button", "Anzeige": "status", "Schließen": "button",
                    " ".join(fact("caption").split()): "group"}
        for name, role in expected.items():
            check(d.accessible(name, role), f"no {role} named {name!r}")

        # The error box: its button named by the message; shown as no modal
        # dialog of the browser's, it tells screen readers itself that it is one.
        d.chord(Keys.SHIFT, Keys.TAB)
        w.keys("abc", Keys.TAB)
        w.expect_box("abc")
        check(d.accessible(fact("notANumber", "abc") + " OK", "button"), "no button named by the message")
        if d.can_read_states:
            check(d.live_region("Anzeige") == "polite", f"the panel is live: {d.live_region('Anzeige')}")
            check(d.modal(fact("errorCaption")), f"the error box is modal: {d.modal(fact('errorCaption'))}")
            print("names, roles, the live region and the modal box as a screen reader reads them")
        else:
            print(f"names and roles as a screen reader reads them; {d.name}'s driver cannot tell "
                  "whether a region is live or a dialog modal, left out here")


def narrow_screen(site):
    with drill_page(site.url, touch_screen=(360, 640)) as (d, w):
        # 360 px where the engine can be that narrow (WebKitGTK's window
        # stops at 447): narrower than the window in every engine.
        width, screen = w.js("return [document.querySelector('.zorbix-form').getBoundingClientRect().width,"
                             " document.documentElement.clientWidth]")
        check(width <= screen < 540, f"the window is {width} px wide on a {screen} px screen")
        w.keys(str(w.product()), Keys.TAB)
        check(w.panel() == fact("right"), "the scaled window works")
        # A tap is a click: on a factor box it checks the answer, on the
        # button it checks and ends.
        tap = w.tap if d.can_touch else w.click
        product = w.product()
        w.keys(Keys.TAB, str(product + 1))
        tap(w.element("Zweiter Faktor"))
        check(w.panel() == fact("wrong", product), f"a tap on a factor box: {w.panel()!r}")
        tap(w.element("Ergebnis"))
        w.keys(Keys.END, Keys.BACKSPACE * 12, str(w.product()))
        tap(w.button())
        wait_for(lambda: w.panel() == fact("summary", 2, 3), "the summary after a tap on the button")
        wait_for(w.window_gone, "the end", timeout=60)
        how = "taps" if d.can_touch else f"clicks ({d.name}'s driver has no touch input)"
        print(f"narrow screen: the window scaled to {width:.0f} px on {screen} px, {how} check and end")


def single_page():
    folder = os.path.join(os.environ.get("TMPDIR", "/tmp"), f"zorbix-page-{os.getpid()}")
    os.makedirs(folder, exist_ok=True)
    page = shutil.copy(PAGE, folder)
    try:
        with drill_page("file://" + os.path.abspath(page)) as (d, w):
            w.keys(str(w.product()), Keys.TAB, Keys.TAB, "abc", Keys.TAB)
            w.expect_box("abc")
            w.keys(Keys.RETURN)
            check(w.panel() == fact("right"), "the single page from file://")
            print("pZorbix.html from file:// runs the drill")
    finally:
        shutil.rmtree(folder)


def offline(site):
    with drill_page(site.url) as (d, w):
        controlled_by_service_worker(d)
        site.stop()
        d.reload()
        w = Drill(d)
        w.keys(str(w.product()), Keys.TAB)
        check(w.panel() == fact("right"), "offline")
        print("the site again with its server stopped")


def main():
    site = Site(SITE)
    try:
        narrow_screen(site)
        whole_drill(site)
        tab_order_and_boxes_closed_by_click(site)
        press_that_keeps_no_focus(site)
        press_held_through_the_box(site)
        close_box(site)
        accessibility(site)
    finally:
        site.stop()
    single_page()
    offline(Site(SITE))
    print("PASS")


if __name__ == "__main__":
    main()
