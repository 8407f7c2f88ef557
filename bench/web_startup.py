#!/usr/bin/python3
"""From navigation to the form's first paint in headless Chromium and
Firefox, each side by side in one run with a static page holding the same
nine controls at the same places (the browser's floor), cold (a new
browser) and warm (a reload); and the bytes the site transfers,
gzip-compressed.
    web_startup.py SITE-FOLDER [RUNS] [ENGINE...]"""

import gzip
import os
import statistics
import sys
import tempfile

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "web"))
from browser import Site, open_browser, wait_for  # noqa: E402

SITE = sys.argv[1]
RUNS = int(sys.argv[2]) if len(sys.argv) > 2 else 9
# WebKitGTK reports no paint timing.
ENGINES = sys.argv[3:] or ["chromium", "firefox"]
TARGET = 1.3
ENGINE_NAMES = {}
FIRST_PAINT = ("const p = performance.getEntriesByName('first-contentful-paint')[0];"
               "return p ? p.startTime : null")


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
            "return '<!doctype html>' + copy.outerHTML")
    finally:
        b.quit()
    with open(os.path.join(folder, "floor.html"), "w", encoding="utf-8") as page:
        page.write(html)


def first_paint(engine, url, warm):
    b = open_browser(engine)
    ENGINE_NAMES[engine] = b.describe()
    try:
        b.open(url)
        cold = wait_for(lambda: b.js(FIRST_PAINT), "the first paint")
        if not warm:
            return cold
        # A later visit: the drill's service worker has installed by then.
        wait_for(lambda: b.js("return !document.querySelector('script') || "
                              "!!navigator.serviceWorker.controller"), "the service worker")
        b.reload()
        return wait_for(lambda: b.js(FIRST_PAINT), "the first paint after a reload")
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
    times = {(page, warm): [] for page in ("index.html", "floor.html") for warm in (False, True)}
    for _ in range(RUNS):
        for page, warm in times:
            times[(page, warm)].append(first_paint(engine, site.url + page, warm))
    return times


def report(engine, times):
    print(f"{ENGINE_NAMES[engine]}: first paint (ms), median of {RUNS}")
    print(f"  {'':34} {'cold':>8} {'warm':>8}")
    for page, label in (("index.html", "the drill"), ("floor.html", "static page, same controls")):
        print(f"  {label:34} {statistics.median(times[(page, False)]):8.1f} "
              f"{statistics.median(times[(page, True)]):8.1f}")
    ratio = [statistics.median(times[("index.html", w)]) / statistics.median(times[("floor.html", w)])
             for w in (False, True)]
    print(f"  {'ratio (target: at most ' + str(TARGET) + ')':34} {ratio[0]:8.2f} {ratio[1]:8.2f}")


if __name__ == "__main__":
    main()
