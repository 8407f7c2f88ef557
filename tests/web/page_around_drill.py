#!/usr/bin/python3
"""What is around the drill on the page, in one browser engine: the home
screen's icons and the manifest, the page when the drill cannot start or
is slow to, the drill from a server that does not know WebAssembly's
type, and the Content-Security-Policy in force on the site and the single
page.
    page_around_drill.py ENGINE SITE-FOLDER SINGLE-PAGE"""

import os
import shutil
import sys
import tempfile

from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from browser import ENGINES, Site, controlled_by_service_worker, open_browser, wait_for  # noqa: E402
import drill_window  # noqa: E402
from drill_window import Drill, check, fact  # noqa: E402

ENGINE, SITE, PAGE = sys.argv[1], sys.argv[2], sys.argv[3]

# The windows in sight: the page holds the drill's window before the program
# runs, but out of the layout where it does not show it.
WINDOWS_SEEN = "return [...document.querySelectorAll('.zorbix-form')].filter((f) => f.getClientRects().length)"
# Each element of the window in sight by its id: where it is, and its text.
ELEMENTS_SEEN = (WINDOWS_SEEN + ".flatMap((f) => [f, ...f.querySelectorAll('[data-zorbix]')])"
                 ".map((e) => { const r = e.getBoundingClientRect(); return [e.dataset.zorbix, e.className,"
                 " r.left, r.top, r.width, r.height, e.tagName === 'INPUT' ? null : e.textContent]; })")

# Every violation of the page's policy, from before its own scripts run.
WATCH_POLICY = ("window.violations = [];"
                "document.addEventListener('securitypolicyviolation', (e) =>"
                " window.violations.push(e.violatedDirective + ' ' + e.blockedURI), true);")


def home_screen(site):
    with drill_window.drill_page(ENGINE, site.url) as (d, w):
        icons = w.js("""
            const manifest = await (await fetch(document.querySelector('link[rel=manifest]').href)).json();
            const size = async (href) => { const i = new Image(); i.src = href; await i.decode();
                return [i.naturalWidth, i.naturalHeight]; };
            const maskable = manifest.icons.filter((i) => (i.purpose || '').split(' ').includes('maskable'));
            return {touch: await size(document.querySelector('link[rel=apple-touch-icon]').href),
                    title: document.querySelector('meta[name=apple-mobile-web-app-title]').content,
                    short: manifest.short_name,
                    maskable: await Promise.all(maskable.map((i) => size(new URL(i.src, location.href).href)))};""")
        check(icons["touch"] == [180, 180], f"apple-touch-icon {icons['touch']}")
        check(icons["title"] == icons["short"], f"home screen title {icons['title']!r}")
        check(icons["maskable"] and all(w_ == h_ >= 192 for w_, h_ in icons["maskable"]),
              f"maskable icons {icons['maskable']}")
        if ENGINE != "chromium":
            print("icons for the home screen: apple-touch-icon 180x180, a maskable icon; "
                  f"{d.name} cannot judge the manifest")
            return
        controlled_by_service_worker(d)
        manifest = d.cdp("Page.getAppManifest", {})
        check(not manifest["errors"], f"manifest errors {manifest['errors']}")
        installability = d.cdp("Page.getInstallabilityErrors", {})["installabilityErrors"]
        check(not installability, f"installability errors {installability}")
        print("icons for the home screen: apple-touch-icon 180x180, a maskable icon; "
              "Chromium finds no manifest or installability errors")


def policy_in_force(url, what):
    b = open_browser(ENGINE)
    try:
        early = b.before_scripts(WATCH_POLICY)
        b.open(url)
        if not early:
            b.js(WATCH_POLICY)
        w = Drill(b)
        # The library's styles, inline, took effect.
        check(b.js("return getComputedStyle(document.querySelector('.zorbix-form')).position") == "absolute",
              f"{what}: the page's styles were refused")
        w.keys(str(w.product()), Keys.TAB, Keys.TAB, "abc", Keys.TAB)
        w.expect_box("abc")
        w.keys(Keys.RETURN)
        w.box_gone()
        check(w.panel() == fact("right"), f"{what}: the drill under its policy")
        violations = b.js("return window.violations")
        check(violations == [], f"{what}: violations {violations}")
        # From a timer of the page's own, where no driver lifts the policy.
        b.js("setTimeout(() => { try { eval('1'); window.evalRefused = false; }"
             " catch (e) { window.evalRefused = e instanceof EvalError; } }, 0)")
        wait_for(lambda: b.js("return typeof window.evalRefused === 'boolean'"), "eval's outcome", 2)
        refused = b.js("return window.evalRefused")
        check(refused, f"{what}: eval was allowed")
        how = "from before its scripts" if early else f"from its load on ({b.name}'s driver runs nothing earlier)"
        print(f"{what}: the drill ran with no policy violation watched {how}; eval refused")
    finally:
        b.quit()


def cannot_start(url, cause, what, **settings):
    """The page says in German why the drill cannot start, in place of the window."""
    b = open_browser(ENGINE, **settings)
    try:
        b.open(url)
        said = wait_for(lambda: b.js(
            "const p = document.querySelector('.zorbix-cannot-start');"
            "return p && p.getClientRects().length &&"
            " [p.dataset.cause, p.textContent, document.querySelector('meta[name=application-name]').content]"),
            f"{what}: the message", 5)
        cause_told, text, product = said
        check(cause_told == cause, f"{what}: told {cause_told!r}, not {cause!r}")
        check(text.startswith(product + " kann ") and " nicht starten: " in text and "Bitte " in text,
              f"{what}: {text!r}")
        check(not b.js(WINDOWS_SEEN), f"{what}: a window as well")
        print(f"{what}: {text}")
    finally:
        b.quit()


def without_wasm_file(site_folder):
    folder = tempfile.mkdtemp(prefix="zorbix-site-")
    try:
        copy = shutil.copytree(site_folder, os.path.join(folder, "site"))
        os.remove(os.path.join(copy, "pZorbix.wasm"))
        site = Site(copy)
        try:
            cannot_start(site.url, "load", "the site without its .wasm")
        finally:
            site.stop()
    finally:
        shutil.rmtree(folder)


def window_left(b):
    """Where the window on the page stands, if there is one."""
    return b.js(WINDOWS_SEEN + ".map((f) => f.getBoundingClientRect().left)[0]")


def window_left_on_wide_page(b, url):
    """Where the window the page draws stands on a page with room for it."""
    b.open(url)
    return wait_for(lambda: window_left(b), "the window, before the program runs")


def page_margin(left):
    """The room the page leaves around the window, from where it stands on a wide page."""
    return left - fact("outer")["left"]


def page_width_for_window(left):
    """The narrowest page on which the window stands at its described place,
    with the page's margin on either side, from where it stands on a wide one."""
    return round(left + fact("outer")["width"] + page_margin(left))


def not_drawn_without_room(site_folder):
    """On a page too narrow for the window at its described place, the page
    draws none before the program runs: the program's would stand elsewhere,
    and the window would jump as it started. The program's window keeps the
    page's margin on the right: on a page a pixel too narrow it moves left
    by that pixel; on one narrower than the window it is scaled down to
    keep the margin on the left too; once the page is wide enough again, it
    is back at its place."""
    site, b = Site(site_folder, held=("pZorbix.wasm",)), open_browser(ENGINE)
    try:
        wide_left = window_left_on_wide_page(b, site.url)
    finally:
        b.quit()
        site.stop()
    margin = page_margin(wide_left)
    rows = {"a pixel too narrow": (page_width_for_window(wide_left) - 1, wide_left - 1),
            # Where every engine's window can be that narrow.
            "narrower than the window": (500, margin)}
    for what, (width, left_expected) in rows.items():
        site = Site(site_folder, held=("pZorbix.wasm",))
        b = open_browser(ENGINE)
        try:
            b.set_page_width(width)
            b.open(site.url)
            check(b.js("return document.documentElement.clientWidth") == width, f"{what}: the page's width")
            check(not b.js(WINDOWS_SEEN), f"{what}: a window drawn by the page {width} px wide")
            site.release()
            Drill(b)
            left, right = b.js(WINDOWS_SEEN + ".map((f) => [f.getBoundingClientRect().left,"
                                              " f.getBoundingClientRect().right])[0]")
            check(abs(left - left_expected) < 0.01 and abs(right - (width - margin)) < 0.01,
                  f"{what}: the window stands from {left} to {right} px on a page {width} px wide")
            # Made wide enough again, the page has the window back at its place.
            b.set_page_width(page_width_for_window(wide_left))
            wait_for(lambda: window_left(b) == wide_left,
                     f"{what}: the window back at its place on a page wide enough again")
            print(f"a page {what} ({width} px): no window before the program's own, which stands from {left:g} "
                  f"to {right:g} px; at its place once the page is wide enough again")
        finally:
            b.quit()
            site.stop()


def wasm_held(site_folder):
    """A .wasm that does not come, on a page just wide enough for the window
    at its described place: the page shows the window at once, as the
    program will; after a few seconds it says in the window's place that the
    drill is still loading, and nothing about not starting; once the .wasm
    comes, the drill starts in that very window and the sentence goes. The
    page's title is the program's from the start: a screen reader busy with
    a change of it can miss where the focus goes as the drill starts."""
    site = Site(site_folder, held=("pZorbix.wasm",))
    b = open_browser(ENGINE)
    try:
        b.set_page_width(page_width_for_window(window_left_on_wide_page(b, site.url)))
        b.open(site.url)
        before = wait_for(lambda: b.js(ELEMENTS_SEEN), "the window, before the program runs", 4)
        title = b.js("return document.title")
        text = wait_for(lambda: b.js("const p = document.querySelector('.zorbix-loading');"
                                     "return p && p.getClientRects().length && p.textContent"),
                        "the sentence that the drill is still loading", 10)
        product = b.js("return document.querySelector('meta[name=application-name]').content")
        check(text.startswith(product + " wird noch geladen.") and "Bitte " in text, f"still loading: {text!r}")
        check(not b.js("return !!document.querySelector('.zorbix-cannot-start')") and not b.js(WINDOWS_SEEN),
              "a window or a reason it cannot start, while loading")
        site.release()
        Drill(b)
        check(not b.js("return !!document.querySelector('.zorbix-loading')"), "still loading, once started")
        check(len(b.js(WINDOWS_SEEN)) == 1 and b.js("return document.querySelectorAll('.zorbix-form').length") == 1,
              "one window, the one the page drew")
        check(b.js("return document.title") == title, f"the page's title {title!r} changed as the drill started")
        after = b.js(ELEMENTS_SEEN)
        check(len(after) == len(before), f"{len(before)} elements before the program ran, {len(after)} after")
        for was, now in zip(before, after):
            # A label fits itself to its text once the program runs; where
            # it starts does not move, nor what it says.
            same = was[:4] + was[6:] == now[:4] + now[6:] and ("zorbix-label" in now[1] or was[4:6] == now[4:6])
            check(same, f"the page drew {was}, the program made it {now}")
        print(f"a .wasm held back: the window at once, as the program then shows it ({len(before)} elements); "
              f"then {text}; gone once the drill started")
    finally:
        b.quit()
        site.stop()


def wasm_typed_wrongly(site_folder):
    """A server that does not know the WebAssembly's type (an old school
    server names it application/octet-stream): the browser will not compile
    it as it streams in, and the drill starts all the same."""
    site = Site(site_folder, wasm_type="application/octet-stream")
    b = open_browser(ENGINE)
    try:
        b.open(site.url)
        Drill(b)
        check(not b.js("return !!document.querySelector('.zorbix-cannot-start')"), "a reason it cannot start")
        print("a .wasm served as application/octet-stream: the drill started all the same")
    finally:
        b.quit()
        site.stop()


def main():
    page = "file://" + os.path.abspath(PAGE)
    site = Site(SITE)
    try:
        home_screen(site)
        policy_in_force(site.url, "the site")
        policy_in_force(page, "the single page")
        without_wasm_file(SITE)
        wasm_held(SITE)
        not_drawn_without_room(SITE)
        wasm_typed_wrongly(SITE)
        engine = ENGINES[ENGINE]
        if engine.can_switch_off_wasm:
            cannot_start(site.url, "wasm", "no WebAssembly", wasm=False)
            cannot_start(page, "wasm", "the single page, no WebAssembly", wasm=False)
        else:
            print(f"{engine.name}'s driver cannot switch WebAssembly off: left out")
        if engine.can_switch_off_scripts:
            cannot_start(site.url, "script", "JavaScript off", scripts=False)
        else:
            print(f"{engine.name}'s driver cannot switch JavaScript off: left out")
    finally:
        site.stop()
    print("PASS")


if __name__ == "__main__":
    main()
