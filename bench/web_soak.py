#!/usr/bin/python3
"""A long session in the browser, driven with real keys: typed answers, then
error boxes. Along the way it reads what the page holds: in Chromium the
JavaScript heap after a forced garbage collection and the count of DOM nodes
and event listeners (through CDP); in every engine the page's elements and
the program's own memory (WebAssembly). Prints the growth per 1,000 of each
after the first 500, and checks that the final summary counts every answer.

    web_soak.py SITE-FOLDER ENGINE [ANSWERS] [BOXES]"""

import os
import sys
import time

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from browser import Site, open_browser, wait_for  # noqa: E402
from drill_facts import fact  # noqa: E402

SITE, ENGINE = sys.argv[1], sys.argv[2]
ANSWERS = int(sys.argv[3]) if len(sys.argv) > 3 else 3000
BOXES = int(sys.argv[4]) if len(sys.argv) > 4 else 3000
SAMPLE_EVERY = 500
# Answers typed in one go: each is "0", Tab to the button, Tab back.
BATCH = 10


class Page:
    """The page as the soak reads it and types into it."""

    def __init__(self, browser):
        self.b = browser

    def read(self, expression):
        return self.b.js("return " + expression)

    def keys(self, *keys):
        self.b.keys(*keys)


class PageOverCdp(Page):
    """Chromium's page through CDP alone, with the same trusted key events
    as WebDriver's: WebDriver's own scripts leave their results behind in
    the page (about 0.2 kB a call), which would be counted as the drill's."""

    KEYS = {Keys.TAB: ("Tab", "Tab", 9, ""), Keys.RETURN: ("Enter", "Enter", 13, "\r"),
            Keys.SPACE: (" ", "Space", 32, " ")}

    def read(self, expression):
        return self.b.cdp("Runtime.evaluate", {"expression": expression, "returnByValue": True})["result"].get("value")

    def keys(self, *keys):
        for key in "".join(keys):
            name, code, number, text = self.KEYS.get(key, (key, "Key" + key.upper(), ord(key.upper()), key))
            event = {"key": name, "code": code, "windowsVirtualKeyCode": number}
            self.b.cdp("Input.dispatchKeyEvent", {"type": "keyDown", "text": text, **event})
            self.b.cdp("Input.dispatchKeyEvent", {"type": "keyUp", **event})


def idle(page):
    wait_for(lambda: page.read("!window.Zorbix.busy && !document.querySelector('dialog')"), "the page to settle")


def sample(page):
    """What the page holds now, in kB or counts; None where the engine cannot tell."""
    figures = page.read("({elements: document.getElementsByTagName('*').length, wasm: HEAP8.buffer.byteLength / 1024})")
    figures.update(heap=None, nodes=None, listeners=None)
    if ENGINE == "chromium":
        b = page.b
        b.cdp("HeapProfiler.collectGarbage", {})
        figures["heap"] = b.cdp("Runtime.getHeapUsage", {})["usedSize"] / 1024
        counters = b.cdp("Memory.getDOMCounters", {})
        figures.update(nodes=counters["nodes"], listeners=counters["jsEventListeners"])
    return figures


def run(page, count, one, label):
    samples = []
    done = 0
    while done < count:
        step = min(BATCH if label == "answers" else 1, count - done)
        one(step)
        done += step
        if done % SAMPLE_EVERY == 0 or done == count:
            idle(page)
            samples.append((done, sample(page)))
    return samples


def one_box(page):
    """From the answer box: a bad answer, its box closed with Return, and back."""
    page.keys("abc", Keys.TAB)
    wait_for(lambda: page.read("!!document.querySelector('dialog[open]')"), "the error box")
    page.keys(Keys.RETURN)
    idle(page)
    page.keys(Keys.TAB)


def growth(samples, key):
    """Per 1,000 after the first 500."""
    start = next(((n, s) for n, s in samples if n >= SAMPLE_EVERY), None)
    end = samples[-1]
    if start is None or end[0] == start[0] or start[1][key] is None:
        return None
    return (end[1][key] - start[1][key]) / (end[0] - start[0]) * 1000


def report(label, samples, engine_name):
    units = {"heap": "kB", "wasm": "kB", "nodes": "", "listeners": "", "elements": ""}
    names = {"heap": "JS heap after GC", "wasm": "WebAssembly memory", "nodes": "DOM nodes",
             "listeners": "event listeners", "elements": "elements in the page"}
    print(f"{label}: per 1,000 after the first {SAMPLE_EVERY} (samples at {', '.join(str(n) for n, _ in samples)})")
    for key in ("heap", "nodes", "listeners", "elements", "wasm"):
        value = growth(samples, key)
        if value is None:
            print(f"  {names[key]:24} {'n/a':>10}   ({engine_name} cannot tell through its driver)")
        else:
            print(f"  {names[key]:24} {value:10.2f} {units[key]}")


def main():
    site = Site(SITE)
    b = open_browser(ENGINE)
    try:
        print(f"in {b.describe()}: {ANSWERS} answers, then {BOXES} error boxes")
        b.open(site.url)
        wait_for(lambda: b.js("const e = document.querySelector('.zorbix-form input');"
                              "return e && e.value"), "the first task")
        b.click(b.find(".zorbix-form input[aria-label=Ergebnis]"))
        page = PageOverCdp(b) if ENGINE == "chromium" else Page(b)
        started = time.monotonic()
        answers = run(page, ANSWERS, lambda n: page.keys(*(["0", Keys.TAB, Keys.TAB] * n)), "answers")
        boxes = run(page, BOXES, lambda n: one_box(page), "boxes")
        report("answers", answers, b.name)
        report("error boxes", boxes, b.name)
        # One more answer, then the button.
        page.keys("0", Keys.TAB, Keys.SPACE)
        summary = fact("summary", 0, ANSWERS + 1)
        wait_for(lambda: page.read("document.querySelector('.zorbix-panel').textContent") == summary,
                 "the summary to count every answer")
        print(f"the summary counts all {ANSWERS + 1} answers; {time.monotonic() - started:.0f} s in all")
    finally:
        b.quit()
        site.stop()


if __name__ == "__main__":
    main()
