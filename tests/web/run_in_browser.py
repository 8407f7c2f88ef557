#!/usr/bin/python3
"""Runs a test program built for the browser in a page of headless
Chromium, served on 127.0.0.1 only, and passes on what it printed and its
exit code. What the program asks its user to do (a key, a click, text) is
done here, through WebDriver, as real input.
    run_in_browser.py PROGRAM.js [ARGS...]"""

import json
import os
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Site, chromium  # noqa: E402

PAGE = """<!doctype html><meta charset="utf-8"><body><script>
var Module = {{arguments: {arguments}, output: [], exitCode: null,
  print: (text) => Module.output.push(text), printErr: (text) => Module.output.push(text),
  onExit: (code) => {{ Module.exitCode = code; }}}};
</script><script src="{script}"></script>"""


KEYS = {"Tab": [Keys.TAB], "Space": [Keys.SPACE], "Enter": [Keys.ENTER], "Home": [Keys.HOME],
        "Delete": [Keys.DELETE]}


def perform(driver, request):
    """Does what the program asked of its user."""
    actions = ActionChains(driver)
    kind = request["kind"]
    if kind == "key" and request["key"] in KEYS:
        actions.send_keys(*KEYS[request["key"]])
    elif kind == "key" and request["key"] in ("ShiftTab", "ShiftEnd"):
        key = Keys.TAB if request["key"] == "ShiftTab" else Keys.END
        actions.key_down(Keys.SHIFT).send_keys(key).key_up(Keys.SHIFT)
    elif kind == "key" and request["key"] == "Undo":
        actions.key_down(Keys.CONTROL).send_keys("z").key_up(Keys.CONTROL)
    elif kind == "type":
        actions.send_keys(request["text"])
    elif kind == "paste":
        # The clipboard is the browser's own; Ctrl+V pastes from it as a user's would.
        driver.execute_cdp_cmd("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        error = driver.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(() => arguments[1](''), (e) => arguments[1](String(e)))",
            request["text"])
        if error:
            raise AssertionError("cannot fill the clipboard: " + error)
        actions.key_down(Keys.CONTROL).send_keys("v").key_up(Keys.CONTROL)
    elif kind in ("click", "press", "release"):
        element = driver.find_element(By.CSS_SELECTOR, f'[data-zorbix="{request["element"]}"]')
        {"click": actions.click, "press": actions.click_and_hold, "release": actions.release}[kind](element)
    elif kind == "close":
        frame = driver.find_element(By.CSS_SELECTOR, f'[data-zorbix="{request["element"]}"] .zorbix-close')
        actions.click(frame)
    elif kind == "away":
        page = driver.current_window_handle
        driver.switch_to.new_window("tab")
        driver.close()
        driver.switch_to.window(page)
        return
    actions.perform()


def serve(driver):
    """Until the program ends: does what it asks, then lets it go on."""
    end = time.monotonic() + 110
    while time.monotonic() < end:
        state = driver.execute_script(
            "const Z = window.Zorbix;"
            "if (typeof Module !== 'undefined' && Module.exitCode !== null) return {exit: Module.exitCode};"
            "return {request: Z && Z.requests.length ? Z.requests[0].request : null}")
        if "exit" in state:
            return state["exit"]
        if state["request"]:
            perform(driver, state["request"])
            driver.execute_script("window.Zorbix.requests.shift().resolve()")
        else:
            time.sleep(0.005)
    raise AssertionError("timed out waiting for the test program to end")


def main():
    program = os.path.abspath(sys.argv[1])
    folder = os.path.dirname(program)
    with tempfile.NamedTemporaryFile("w", suffix=".html", dir=folder, delete=False) as page:
        page.write(PAGE.format(arguments=json.dumps(sys.argv[2:]), script=os.path.basename(program)))
    site = Site(folder)
    driver = chromium()
    try:
        driver.get(site.url + os.path.basename(page.name))
        code = serve(driver)
        print("\n".join(driver.execute_script("return Module.output")))
    finally:
        driver.quit()
        site.stop()
        os.remove(page.name)
    sys.exit(code)


if __name__ == "__main__":
    main()
