#!/usr/bin/python3
"""Runs a test program built for the browser in a page of one engine
(chromium, webkit or firefox), served on 127.0.0.1 only, and passes on
what it printed and its exit code. What the program asks its user to do (a
key, a click, text) is done here as real input.
    run_in_browser.py ENGINE PROGRAM.js [ARGS...]"""

import json
import os
import sys
import tempfile
import time

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import Site, open_browser  # noqa: E402

# The class library's styles, which a page carries.
STYLE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "src", "forms", "web", "Forms.css")
PAGE = """<!doctype html><meta charset="utf-8"><style>{style}</style><body><script>
var Module = {{arguments: {arguments}, output: [], exitCode: null,
  print: (text) => Module.output.push(text), printErr: (text) => Module.output.push(text),
  onExit: (code) => {{ Module.exitCode = code; }}}};
</script><script src="{script}"></script>"""


KEYS = {"Tab": Keys.TAB, "Space": Keys.SPACE, "Enter": Keys.ENTER, "Home": Keys.HOME, "Delete": Keys.DELETE,
        "Escape": Keys.ESCAPE}
CHORDS = {"ShiftTab": (Keys.SHIFT, Keys.TAB), "ShiftEnd": (Keys.SHIFT, Keys.END)}


def perform(browser, request):
    """Does what the program asked of its user."""
    kind = request["kind"]
    if kind == "key" and request["key"] in KEYS:
        browser.keys(KEYS[request["key"]])
    elif kind == "key" and request["key"] == "Undo":
        browser.undo()
    elif kind == "key":
        browser.chord(*CHORDS[request["key"]])
    elif kind == "type":
        browser.keys(request["text"])
    elif kind == "paste":
        browser.paste(request["text"])
    elif kind in ("click", "rightClick", "press", "release"):
        element = browser.find(f'[data-zorbix="{request["element"]}"]')
        {"click": browser.click, "rightClick": browser.right_click, "press": browser.press,
         "release": browser.release}[kind](element)
    elif kind == "clickForm":
        client = browser.find(f'[data-zorbix="{request["element"]}"] .zorbix-client')
        left, top = browser.js("const r = arguments[0].getBoundingClientRect(); return [r.left, r.top]", client)
        browser.pointer("mouse", round(left + request["x"]), round(top + request["y"]), "pointerDown", "pointerUp")
    elif kind == "close":
        browser.click(browser.find(f'[data-zorbix="{request["element"]}"] .zorbix-close'))
    elif kind == "away":
        browser.other_tab_and_back()
    else:
        raise AssertionError(f"cannot do {request}")


def serve(browser):
    """Until the program ends: does what it asks, then lets it go on."""
    end = time.monotonic() + 150
    while time.monotonic() < end:
        state = browser.js(
            "const Z = window.Zorbix;"
            "if (typeof Module !== 'undefined' && Module.exitCode !== null) return {exit: Module.exitCode};"
            "return {request: Z && Z.requests.length ? Z.requests[0].request : null}")
        if "exit" in state:
            return state["exit"]
        if state["request"]:
            perform(browser, state["request"])
            browser.js("window.Zorbix.requests.shift().resolve()")
        else:
            time.sleep(0.005)
    raise AssertionError("timed out waiting for the test program to end")


def main():
    engine, program = sys.argv[1], os.path.abspath(sys.argv[2])
    folder = os.path.dirname(program)
    with tempfile.NamedTemporaryFile("w", suffix=".html", dir=folder, delete=False) as page:
        with open(STYLE, encoding="utf-8") as style:
            page.write(PAGE.format(style=style.read(), arguments=json.dumps(sys.argv[3:]),
                                   script=os.path.basename(program)))
    site = Site(folder)
    browser = open_browser(engine)
    try:
        print("in", browser.describe())
        browser.open(site.url + os.path.basename(page.name))
        code = serve(browser)
        print("\n".join(browser.js("return Module.output")))
    finally:
        browser.quit()
        site.stop()
        os.remove(page.name)
    sys.exit(code)


if __name__ == "__main__":
    main()
