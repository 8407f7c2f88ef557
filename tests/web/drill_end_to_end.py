#!/usr/bin/python3
"""The whole drill in headless Chromium with real keys and clicks through
WebDriver: the site from a server on 127.0.0.1, the single page from
file://, and the site again offline after one visit.
    drill_end_to_end.py SITE-FOLDER SINGLE-PAGE"""

import contextlib
import os
import shutil
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Site, chromium, screenshots_folder, wait_for  # noqa: E402
from drill_facts import fact  # noqa: E402

SITE, PAGE = sys.argv[1], sys.argv[2]


class Drill:
    """The drill's window on a page, as a user sees and uses it."""

    def __init__(self, driver):
        self.d = driver
        wait_for(lambda: self.js("return !!document.querySelector('.zorbix-form:not([hidden]) input')"),
                 "the window")
        wait_for(lambda: self.value("Erster Faktor"), "the first task")

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def element(self, name):
        return self.d.find_element(By.CSS_SELECTOR, f'.zorbix-form [aria-label="{name}"]')

    def button(self):
        return self.d.find_element(By.CSS_SELECTOR, ".zorbix-button")

    def value(self, name):
        return self.element(name).get_attribute("value")

    def panel(self):
        return self.js("const p = document.querySelector('.zorbix-panel'); return p ? p.textContent : null")

    def focus(self):
        return self.js("const e = document.activeElement; return e.getAttribute('aria-label') || e.textContent")

    def product(self):
        return int(self.value("Erster Faktor")) * int(self.value("Zweiter Faktor"))

    def keys(self, *keys):
        ActionChains(self.d).send_keys(*keys).perform()

    def click(self, element):
        ActionChains(self.d).click(element).perform()

    def tap(self, element):
        actions = ActionBuilder(self.d, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to(element).pointer_down().pointer_up()
        actions.perform()

    def box(self):
        return self.js("const x = document.querySelector('dialog[open]');"
                       "return x && {role: x.getAttribute('role'), name: x.getAttribute('aria-label'),"
                       " text: x.querySelector('p').textContent, buttons: [...x.querySelectorAll('button')]"
                       ".map(b => b.textContent), stop: !!x.querySelector('[role=img]')}")

    def expect_box(self, typed):
        box = wait_for(self.box, "the error box")
        expected = {"role": "alertdialog", "name": fact("errorCaption"), "text": fact("notANumber", typed),
                    "buttons": ["OK"], "stop": True}
        check(box == expected, f"error box {box}")
        return box

    def window_gone(self):
        return self.js("return !document.querySelector('.zorbix-form:not([hidden])')")


def check(condition, what):
    if not condition:
        raise AssertionError(what)


@contextlib.contextmanager
def drill_page(url, phone=False):
    """A fresh browser showing the drill at url; on a phone-sized screen if asked."""
    d = chromium()
    try:
        if phone:
            # Narrower than any desktop browser window can be, and touched.
            d.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                              {"width": 360, "height": 640, "deviceScaleFactor": 1, "mobile": True})
            d.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        d.get(url)
        yield d, Drill(d)
    finally:
        d.quit()


def shoot(driver, name):
    folder = screenshots_folder()
    if os.path.isdir(folder):
        driver.save_screenshot(os.path.join(folder, name))


def whole_drill(site):
    with drill_page(site.url) as (d, w):
        check(w.focus() == "Ergebnis" and w.value("Ergebnis") == "" and w.panel() == "", "start state")
        check(" ".join(d.title.split()) == " ".join(fact("caption").split()), f"page title {d.title!r}")
        names = w.js("return [...document.querySelectorAll('.zorbix-client > [aria-label]')]"
                     ".map(e => e.getAttribute('aria-label'))")
        check({"Erster Faktor", "Zweiter Faktor", "Ergebnis", "Anzeige", "mal", "gleich"} <= set(names),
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
        ActionChains(d).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
        check(w.panel() == fact("wrong", second) and w.focus() == fact("button"), f"wrong answer: {w.panel()!r}")

        # A bad answer: the box, closed by Return, changes nothing; the focus
        # is where the user moved.
        task = (w.value("Erster Faktor"), w.value("Zweiter Faktor"))
        w.keys(Keys.TAB, "abc", Keys.TAB)
        w.expect_box("abc")
        shoot(d, "web-error-box.png")
        w.click(w.element("Anzeige"))  # a click elsewhere: the box keeps the focus
        w.keys(Keys.RETURN)
        wait_for(lambda: not w.box(), "the box to close")
        check(w.focus() == fact("button") and w.panel() == fact("wrong", second), "after the box")
        check((w.value("Erster Faktor"), w.value("Zweiter Faktor")) == task, "the task changed")

        # Left by a click on a factor box: the box, closed by a click on OK.
        w.keys(Keys.TAB, "12 ", )
        w.click(w.element("Erster Faktor"))
        w.expect_box("12 ")
        w.click(d.find_element(By.CSS_SELECTOR, "dialog[open] button"))
        wait_for(lambda: not w.box(), "the box to close")
        check(w.focus() == "Erster Faktor", f"focus after OK: {w.focus()}")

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
        ActionChains(d).click_and_hold(w.button()).perform()
        w.expect_box("xyz")
        w.keys(Keys.RETURN)
        wait_for(lambda: not w.box(), "the box to close")
        ActionChains(d).release(w.button()).perform()
        time.sleep(0.3)
        check(w.panel() == fact("right") and w.focus() == fact("button"), f"after the held press: {w.panel()!r}")

        # Space: the summary on the screen through the pause, in which typed
        # keys and clicks change nothing; then the window goes.
        w.keys(Keys.SPACE)
        start = time.monotonic()
        wait_for(lambda: w.panel() == fact("summary", 2, 3), "the summary")
        shoot(d, "web-summary.png")
        w.keys(Keys.TAB, "77")
        w.click(w.element("Ergebnis"))
        w.keys("88", Keys.TAB)
        check(w.value("Ergebnis") == "xyz" and w.panel() == fact("summary", 2, 3), "input during the pause")
        wait_for(w.window_gone, "the end", timeout=8)
        held = time.monotonic() - start
        check(3.8 <= held <= 6, f"held {held:.2f} s")
        again = d.find_element(By.CSS_SELECTOR, "a.zorbix-again")
        check("Kleiner Zorbix Multiplikation" in again.text, f"the way back: {again.text!r}")

        # Started again: from zero, the focus in the answer box.
        w.click(again)
        w = Drill(d)
        check(w.focus() == "Ergebnis" and w.panel() == "", "the new run")
        w.keys(str(w.product() + 1), Keys.TAB, Keys.SPACE)
        wait_for(lambda: w.panel() == fact("summary", 0, 1), "the new run's summary")
        print(f"whole drill: summary held {held:.2f} s, then the window went; started again from zero")


def press_that_keeps_no_focus(site):
    # As in Safari, and in Firefox on a Mac: a press on a button leaves the
    # focus where it was, unless the page moves it.
    with drill_page(site.url) as (d, w):
        w.js("addEventListener('mousedown', (e) => { if (e.target.tagName === 'BUTTON') e.preventDefault(); }, true)")
        w.keys(str(w.product()))
        w.click(w.button())
        wait_for(lambda: w.panel() == fact("summary", 1, 1), "the answer counted before the summary")
        print("a browser that focuses no button on a press: the answer is checked all the same")


def close_box(site):
    with drill_page(site.url) as (d, w):
        w.keys("abc")
        # The page losing the focus to another tab is no exit: no check, and
        # coming back finds the focus where it was.
        page = d.current_window_handle
        d.switch_to.new_window("tab")
        d.switch_to.window(page)
        time.sleep(0.3)
        check(not w.box() and w.focus() == "Ergebnis", f"after another tab: box {w.box()}, focus {w.focus()}")
        close = d.find_element(By.CSS_SELECTOR, '.zorbix-close[aria-label="Schließen"]')
        w.click(close)
        wait_for(w.window_gone, "the window to close", timeout=2)
        check(not w.box() and w.panel() in ("", None), "the pending answer was checked")
        print("another tab: no check; the close box: ends at once, the pending answer unchecked")


def accessibility(site):
    with drill_page(site.url) as (d, w):
        w.keys(str(w.product()), Keys.TAB)
        nodes = d.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
        seen = {}
        for node in nodes:
            role = node.get("role", {}).get("value")
            name = node.get("name", {}).get("value")
            props = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
            if role in ("textbox", "button", "status") and name:
                seen[name] = (role, props.get("live"))
        expected = {"Erster Faktor": ("textbox", None), "Zweiter Faktor": ("textbox", None),
                    "Ergebnis": ("textbox", None), fact("button"): ("button", None),
                    "Anzeige": ("status", "polite"), "Schließen": ("button", None)}
        for name, what in expected.items():
            check(seen.get(name) == what, f"{name}: {seen.get(name)} in {seen}")
        print("names and the live region as a screen reader reads them")


def narrow_screen(site):
    with drill_page(site.url, phone=True) as (d, w):
        width = w.js("return document.querySelector('.zorbix-form').getBoundingClientRect().width")
        check(width <= 360, f"the window is {width} px wide on a 360 px screen")
        w.keys(str(w.product()), Keys.TAB)
        check(w.panel() == fact("right"), "the scaled window works")
        shoot(d, "web-narrow.png")
        # A tap is a click: on a factor box it checks the answer, on the
        # button it checks and ends.
        product = w.product()
        w.keys(Keys.TAB, str(product + 1))
        w.tap(w.element("Zweiter Faktor"))
        check(w.panel() == fact("wrong", product), f"a tap on a factor box: {w.panel()!r}")
        w.tap(w.element("Ergebnis"))
        w.keys(Keys.END, Keys.BACKSPACE * 12, str(w.product()))
        w.tap(w.button())
        wait_for(lambda: w.panel() == fact("summary", 2, 3), "the summary after a tap on the button")
        wait_for(w.window_gone, "the end", timeout=8)
        print(f"narrow screen: the window scaled to {width:.0f} px, taps check and end")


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
        wait_for(lambda: d.execute_script("return !!navigator.serviceWorker.controller") or d.refresh(),
                 "the service worker", timeout=15)
        site.stop()
        d.refresh()
        w = Drill(d)
        w.keys(str(w.product()), Keys.TAB)
        check(w.panel() == fact("right"), "offline")
        print("the site again with its server stopped")


def main():
    site = Site(SITE)
    try:
        narrow_screen(site)
        whole_drill(site)
        press_that_keeps_no_focus(site)
        close_box(site)
        accessibility(site)
    finally:
        site.stop()
    single_page()
    offline(Site(SITE))
    print("PASS")


if __name__ == "__main__":
    main()
