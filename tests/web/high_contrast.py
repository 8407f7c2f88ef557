#!/usr/bin/python3
"""The drill in a browser that forces a high-contrast theme's colours on the
page (Chromium's forced-colours mode, Firefox's own colours always), light
on dark and dark on light: every text of the window, a verdict, the error
box and the focused controls stand out by a contrast ratio of at least
4.5:1 (WCAG 1.4.3), read off a screenshot.
    high_contrast.py ENGINE SITE-FOLDER"""

import os
import sys

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import ENGINES, Site, open_browser, screenshots_folder  # noqa: E402
from drill_window import ANSWER_SELECTOR, Drill, check, fact  # noqa: E402
from contrast import check_all, looks_different  # noqa: E402

ENGINE, SITE = sys.argv[1], sys.argv[2]

# Where each text is, by the page's own classes and names; the frame of a
# box or button left out.
WINDOW = {
    "the title": (".zorbix-title span", 0),
    "the first factor": ('.zorbix-form [aria-label="Erster Faktor"]', 2),
    "the second factor": ('.zorbix-form [aria-label="Zweiter Faktor"]', 2),
    "the answer": (ANSWER_SELECTOR, 2),
    "the panel's verdict": (".zorbix-panel", 2),
    "the button's caption, focused": (".zorbix-button", 2),
}
BOX = {
    "the error box's caption": ("dialog[open] > header", 0),
    "the error box's message": ("dialog[open] p", 0),
    "the error box's OK, focused": ("dialog[open] button", 2),
}


def rects(d, selector, inset):
    """Where each element of selector is in the screenshot, in its pixels,
    less inset (in CSS pixels)."""
    found = d.js("const k = devicePixelRatio; return [...document.querySelectorAll(arguments[0])].map((e) => {"
                 " const r = e.getBoundingClientRect();"
                 " return [Math.ceil((r.left + arguments[1]) * k), Math.ceil((r.top + arguments[1]) * k),"
                 " Math.floor((r.width - 2 * arguments[1]) * k), Math.floor((r.height - 2 * arguments[1]) * k)]; })",
                 selector, inset)
    return [tuple(rect) for rect in found]


def regions(d, places):
    out = {}
    for name, (selector, inset) in places.items():
        found = rects(d, selector, inset)
        check(len(found) == 1, f"{name}: {len(found)} elements")
        out[name] = found[0]
    return out


def screenshot(d, name, folder):
    path = os.path.join(folder, f"web-{ENGINE}-{name}.png")
    d.screenshot(path)
    return path


def in_forced_colours(site, scheme, folder):
    # Two pixels to the CSS pixel: a thin stroke of a digit then shows its
    # full colour, where at one it may fall half on each of two pixels.
    d = open_browser(ENGINE, forced_colours=scheme, sharp=True)
    try:
        d.open(site.url)
        w = Drill(d)
        check(d.js("return matchMedia('(forced-colors: active)').matches"), "forced colours are not in force")
        product = w.product()
        w.keys(str(product + 1), Keys.TAB)
        check(w.panel() == fact("wrong", product), f"the verdict: {w.panel()!r}")
        with_verdict = screenshot(d, f"forced-{scheme}", folder)
        places = regions(d, WINDOW)
        labels = rects(d, ".zorbix-label", 0)
        check(len(labels) == 4, f"{len(labels)} labels")
        places.update({f"label {i + 1}": rect for i, rect in enumerate(labels)})
        lines, failures = check_all(with_verdict, places)

        # The focus moves on: each control shows whether it has it.
        w.keys(Keys.TAB)
        check(w.focus() == "Ergebnis", f"focus on {w.focus()!r}")
        answer_focused = screenshot(d, f"forced-{scheme}-answer-focused", folder)
        for name in ("the button's caption, focused", "the answer"):
            if not looks_different(with_verdict, answer_focused, rects(d, WINDOW[name][0], -3)[0]):
                failures.append(f"{name}: looks the same with the focus and without")

        w.keys("abc", Keys.TAB)
        w.expect_box("abc")
        with_box = screenshot(d, f"forced-{scheme}-error-box", folder)
        more, more_failures = check_all(with_box, regions(d, BOX))
        w.keys(Keys.RETURN)
        w.box_gone()
    finally:
        d.quit()
    print(f"{scheme}:\n  " + "\n  ".join(lines + more))
    return [f"{scheme}: {line}" for line in failures + more_failures]


def main():
    if not ENGINES[ENGINE].can_force_colours:
        print(f"{ENGINE}: no forced-colours mode in this engine (nor in Safari); left out")
        print("PASS")
        return
    site = Site(SITE)
    failures = []
    try:
        for scheme in ("dark", "light"):
            failures += in_forced_colours(site, scheme, screenshots_folder())
    finally:
        site.stop()
    check(not failures, "texts that do not stand out:\n  " + "\n  ".join(failures))
    print("PASS")


if __name__ == "__main__":
    main()
