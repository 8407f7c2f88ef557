#!/usr/bin/python3
"""From navigation to what the pupil waits for, in headless Chromium (also
slowed down four times, as on a cheap tablet) and Firefox, each side by side
in one run with a static page holding the same nine controls at the same
places with the focus in the answer box (the browser's floor), cold (a new
browser) and warm (a reload): the first frame that shows the task (both
factors) with the focus in the answer box, and the first contentful paint;
and the bytes the site transfers, gzip-compressed.
    web_startup.py SITE-FOLDER [RUNS] [ENGINE...]   (chromium, chromium-4x, firefox)"""

import gzip
import os
import re
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Site, open_browser, wait_for  # noqa: E402
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from drill_facts import FACTS  # noqa: E402

SITE = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 9
# WebKitGTK reports no paint timing.
ENGINES = sys.argv[3:] or ["chromium", "chromium-4x", "firefox"]
TARGET = 1.3
ENGINE_NAMES = {}
FIRST_PAINT = ("const p = performance.getEntriesByName('first-contentful-paint')[0];"
               "return p ? p.startTime : null")
NAMES = FACTS["spokenNames"]
# From before the page's own scripts: each frame, until one is to show the
# task with the focus in the answer box; the time then, on the page's clock.
# That frame is painted after it, and not before the first paint.
WATCH_TASK = ("(() => { const look = () => {"
              f" const a = document.querySelector('input[aria-label=\"{NAMES['EdZahl1']}\"]');"
              f" const b = document.querySelector('input[aria-label=\"{NAMES['EdZahl2']}\"]');"
              " const focus = document.activeElement;"
              " if (a && b && a.value && b.value && focus &&"
              f"  focus.getAttribute('aria-label') === '{NAMES['EdErgebnis']}' && a.getClientRects().length)"
              "  window.zorbixTaskShown = performance.now();"
              " else requestAnimationFrame(look); };"
              " requestAnimationFrame(look); })();")
TASK_SHOWN = ("const p = performance.getEntriesByName('first-contentful-paint')[0];"
              "return p && window.zorbixTaskShown ? Math.max(p.startTime, window.zorbixTaskShown) : null")


def floor_page(site, folder):
    """The drill's window as the program draws it, frozen into plain HTML."""
    b = open_browser("chromium")
    try:
        b.open(site.url + "index.html")
        wait_for(lambda: b.js("return document.querySelector('.zorbix-form input') && "
                              "document.querySelector('.zorbix-form input').value"), "the form")
        html = b.js(
            "const copy = document.documentElement.cloneNode(true);"
            # Its policy goes too: it allows the program's styles, not the
            # frozen ones in style attributes.
            "copy.querySelectorAll('script, link[rel=manifest], link[rel=preload], meta[http-equiv]')"
            ".forEach(e => e.remove());"
            "copy.querySelectorAll('input').forEach((e, i) => e.setAttribute('value', "
            "document.querySelectorAll('input')[i].value));"
            # The focus where the drill puts it, by the browser alone.
            f"copy.querySelector('input[aria-label=\"{NAMES['EdErgebnis']}\"]').setAttribute('autofocus', '');"
            "return '<!doctype html>' + copy.outerHTML")
    finally:
        b.quit()
    with open(os.path.join(folder, "floor.html"), "w", encoding="utf-8") as page:
        page.write(html)
    one_script_page(html, folder)


def one_script_page(html, folder):
    """The same page, its task written by one script that also registers the
    site's service worker: an offline app's least, behind the same worker.
    Firefox runs such a script after its first paint when a worker serves it,
    however short; that is its floor for a later visit."""
    names = [NAMES["EdZahl1"], NAMES["EdZahl2"]]
    empty = html
    for name in names:
        empty = re.sub(r'(<input[^>]*aria-label="' + re.escape(name) + r'"[^>]*?) value="[^"]*"', r"\1", empty)
    script = "".join(f"document.querySelector('input[aria-label=\"{name}\"]').value = '7';" for name in names)
    with open(os.path.join(folder, "floor-script.js"), "w", encoding="utf-8") as code:
        code.write(script + "navigator.serviceWorker.register('service-worker.js');\n")
    with open(os.path.join(folder, "floor-script.html"), "w", encoding="utf-8") as page:
        page.write(empty.replace("</body>", '<script src="floor-script.js"></script></body>'))


def first_paint(engine, url, warm):
    """(the task shown with the focus, the first contentful paint), in ms."""
    b = open_browser(engine.removesuffix("-4x"))
    ENGINE_NAMES[engine] = b.describe() + (", CPU 4x slower" if engine.endswith("-4x") else "")
    try:
        if engine.endswith("-4x"):
            b.cdp("Emulation.setCPUThrottlingRate", {"rate": 4})
        b.before_scripts(WATCH_TASK)
        b.open(url)
        times = wait_for(lambda: b.js(TASK_SHOWN) and b.js(FIRST_PAINT) and (b.js(TASK_SHOWN), b.js(FIRST_PAINT)),
                         "the task and the first paint")
        if not warm:
            return times
        # A later visit: the drill's service worker has installed by then.
        wait_for(lambda: b.js("return !document.querySelector('script') || "
                              "!!navigator.serviceWorker.controller"), "the service worker")
        b.reload()
        return wait_for(lambda: b.js(TASK_SHOWN) and b.js(FIRST_PAINT) and (b.js(TASK_SHOWN), b.js(FIRST_PAINT)),
                        "the task and the first paint after a reload")
    finally:
        b.quit()


def main():
    with tempfile.TemporaryDirectory() as folder:
        for name in os.listdir(SITE):
            os.symlink(os.path.join(os.path.abspath(SITE), name), os.path.join(folder, name))
        site = Site(folder)
        try:
            floor_page(site, folder)
            for engine in ENGINES:
                report(engine, measure(engine, site))
        finally:
            site.stop()
    total = 0
    print("bytes the site transfers (gzip -9):")
    for name in sorted(os.listdir(SITE)):
        with open(os.path.join(SITE, name), "rb") as data:
            size = len(gzip.compress(data.read(), 9))
        total += size
        print(f"  {name:28} {size:8}")
    print(f"  {'all (target: at most 65536)':28} {total:8}")


def measure(engine, site):
    """The runs alternate between the pages, so that both meet the same machine."""
    pages = ("index.html", "floor.html") + (("floor-script.html",) if engine == "firefox" else ())
    times = {(page, warm): [] for page in pages for warm in (False, True)}
    for _ in range(RUNS):
        for page, warm in times:
            times[(page, warm)].append(first_paint(engine, site.url + page, warm))
    return times


def report(engine, times):
    print(f"{ENGINE_NAMES[engine]}: medians of {RUNS}, ms")
    for which, what in ((0, "the task shown, with the focus"), (1, "first contentful paint")):
        print(f"  {what:34} {'cold':>8} {'warm':>8}")
        median = {key: statistics.median(t[which] for t in runs) for key, runs in times.items()}
        for page, label in (("index.html", "  the drill"), ("floor.html", "  static page, same controls")):
            print(f"  {label:34} {median[(page, False)]:8.1f} {median[(page, True)]:8.1f}")
        ratio = [median[("index.html", w)] / median[("floor.html", w)] for w in (False, True)]
        print(f"  {'  ratio (target: at most ' + str(TARGET) + ')':34} {ratio[0]:8.2f} {ratio[1]:8.2f}")
        if ("floor-script.html", True) in median:
            later = median[("floor-script.html", True)]
            print(f"  {'  one-script page behind the worker':34} {median[('floor-script.html', False)]:8.1f}"
                  f" {later:8.1f}")
            print(f"  {'  ratio, later visit, to it':34} {'':8} {median[('index.html', True)] / later:8.2f}")


if __name__ == "__main__":
    main()
