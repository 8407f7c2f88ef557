"""The three browser engines, each behind the same small interface, and the
site served on 127.0.0.1 only, for the tests of the drill in the browser:
Chromium and WebKit (Safari's engine, as WebKitGTK) through WebDriver,
Firefox through WebDriver BiDi. Every key and click is real input.

    browser = open_browser("webkit")"""

import atexit
import functools
import http.server
import json
import os
import shutil
import subprocess
import tempfile
import threading
import time

from selenium import webdriver
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import bidi


class Site:
    """The site's folder on a server of its own, until stopped. Requests
    for a file named in `held` wait, as behind a filter that holds the
    connection, until release(). `wasm_type` is the type it names .wasm files."""

    def __init__(self, folder, held=(), wasm_type="application/wasm"):
        self.released = threading.Event()
        handler = functools.partial(QuietHandler, held, self.released, wasm_type, directory=folder)
        self.server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
        self.server.block_on_close = False
        self.url = f"http://127.0.0.1:{self.server.server_address[1]}/"
        threading.Thread(target=self.server.serve_forever, daemon=True).start()

    def release(self):
        self.released.set()

    def stop(self):
        self.released.set()
        self.server.shutdown()
        self.server.server_close()


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def __init__(self, held, released, wasm_type, *args, **kwargs):
        self.held, self.released = held, released
        self.extensions_map = {**self.extensions_map, ".wasm": wasm_type, ".webmanifest": "application/manifest+json"}
        super().__init__(*args, **kwargs)

    def do_GET(self):
        if os.path.basename(self.path.split("?")[0]) in self.held:
            self.released.wait()
        try:
            super().do_GET()
        except (BrokenPipeError, ConnectionResetError):
            pass  # a page the browser left while its request was held

    def log_message(self, *args):
        pass


class Browser:
    """What every engine offers the tests. Keys are Selenium's `Keys` or
    plain text; they go to the focused element."""

    name = ""
    version = ""
    # What an engine's driver cannot do, said once in the test's output.
    can_touch = True
    can_read_states = True  # whether a region is live, a dialog modal
    can_be_coarse = True  # a touch screen's coarse pointer, for the page's media queries
    can_switch_pointer = False  # from a mouse's fine pointer to a coarse one while the page runs
    can_switch_off_wasm = True
    can_switch_off_scripts = True
    can_force_colours = True  # a high-contrast theme's colours in place of the page's

    # What each engine's driver supplies.
    def open(self, url): raise NotImplementedError
    def reload(self): raise NotImplementedError
    def js(self, script, *args): raise NotImplementedError
    def keys(self, *keys): raise NotImplementedError
    def chord(self, modifier, key): raise NotImplementedError
    def fill_clipboard(self, text): raise NotImplementedError
    def screenshot(self, path): raise NotImplementedError
    def other_tab_and_back(self): raise NotImplementedError
    def set_page_width(self, width): raise NotImplementedError  # in CSS px, the page 600 high
    def switch_pointer(self, coarse): raise NotImplementedError
    def quit(self): raise NotImplementedError

    def before_scripts(self, source):
        """Runs source in every new page before the page's own scripts;
        False where the driver cannot."""
        raise NotImplementedError

    def paste(self, text):
        """Ctrl+V with text on the clipboard; returns once it is in the page,
        which fetches the clipboard after the key in some engines."""
        self.js("window.zorbixPasted = false; if (!window.zorbixPasteWatched) {"
                " window.zorbixPasteWatched = true; addEventListener('input', (e) => {"
                " if (e.inputType === 'insertFromPaste') window.zorbixPasted = true; }, true); }")
        self.fill_clipboard(text)
        self.chord(Keys.CONTROL, "v")
        wait_for(lambda: self.js("return window.zorbixPasted"), "the pasted text in the page", 60)

    def pointer(self, kind, x, y, *steps, button=0):
        """A mouse or touch pointer to (x, y) of the viewport, then pointerDown/pointerUp
        of that button (0 the main one, 2 the right one)."""
        raise NotImplementedError

    def accessible(self, name, role):
        """Whether the page has an element of that computed name and role."""
        raise NotImplementedError

    # Where a user aims: the middle of what is seen of the element. No
    # driver's own check comes between, so a click on a page held inert by
    # the error box lands as the user's would.
    def at(self, element):
        return self.js("const r = arguments[0].getBoundingClientRect();"
                       "return [Math.round(r.left + r.width / 2), Math.round(r.top + r.height / 2)]", element)

    def click(self, element):
        self.pointer("mouse", *self.at(element), "pointerDown", "pointerUp")

    def right_click(self, element):
        self.pointer("mouse", *self.at(element), "pointerDown", "pointerUp", button=2)

    def press(self, element):
        self.pointer("mouse", *self.at(element), "pointerDown")

    def release(self, element):
        self.pointer("mouse", *self.at(element), "pointerUp")

    def tap(self, element):
        self.pointer("touch", *self.at(element), "pointerDown", "pointerUp")

    def undo(self):
        self.chord(Keys.CONTROL, "z")

    def find(self, selector):
        return self.js("return document.querySelector(arguments[0])", selector)

    @property
    def title(self):
        return self.js("return document.title")

    def describe(self):
        return f"{self.name} {self.version}"


class SeleniumBrowser(Browser):
    def __init__(self, driver):
        self.d = driver

    def open(self, url):
        self.d.get(url)

    def reload(self):
        self.d.refresh()

    def js(self, script, *args):
        return self.d.execute_script(script, *args)

    def keys(self, *keys):
        ActionChains(self.d).send_keys(*keys).perform()

    def chord(self, modifier, key):
        ActionChains(self.d).key_down(modifier).send_keys(key).key_up(modifier).perform()

    def pointer(self, kind, x, y, *steps, button=0):
        actions = ActionBuilder(self.d, mouse=PointerInput(kind, kind))
        actions.pointer_action.move_to_location(x, y)
        for step in steps:
            {"pointerDown": actions.pointer_action.pointer_down,
             "pointerUp": actions.pointer_action.pointer_up}[step](button=button)
        actions.perform()

    def screenshot(self, path):
        self.d.save_screenshot(path)

    def other_tab_and_back(self):
        page = self.d.current_window_handle
        self.d.switch_to.new_window("tab")
        self.d.close()
        self.d.switch_to.window(page)

    def quit(self):
        self.d.quit()


class Chromium(SeleniumBrowser):
    name = "Chromium"
    can_switch_pointer = True

    def __init__(self, touch_screen=None, wasm=True, scripts=True, forced_colours=None, sharp=False, trace=()):
        options = webdriver.ChromeOptions()
        options.binary_location = "/usr/bin/chromium"
        if trace:
            # The performance trace of these categories, read by trace_events().
            options.set_capability("goog:loggingPrefs", {"performance": "ALL"})
            options.add_experimental_option("perfLoggingPrefs", {
                "traceCategories": ",".join(trace), "enableNetwork": False, "enablePage": False})
        profile = tempfile.mkdtemp(prefix="zorbix-chromium-")
        # Gone with the test, once the browser that used it has quit.
        atexit.register(shutil.rmtree, profile, True)
        for argument in ("--headless=new", "--no-sandbox", "--disable-gpu", "--disable-quic", "--no-first-run",
                         "--disable-background-networking", "--disable-component-update", "--disable-sync",
                         f"--user-data-dir={profile}", "--window-size=800,600", "--lang=de-DE"):
            options.add_argument(argument)
        if not scripts:
            options.add_experimental_option("prefs", {"profile.managed_default_content_settings.javascript": 2})
        super().__init__(webdriver.Chrome(service=ChromeService("/usr/bin/chromedriver"), options=options))
        self.version = self.d.capabilities["browserVersion"]
        # The page's Content-Security-Policy in force, as for a user: the
        # driver would have the page bypass it.
        self.cdp("Page.setBypassCSP", {"enabled": False})
        if touch_screen:
            # A phone's or a tablet's screen: its size, touch, a coarse pointer.
            width, height = touch_screen
            self.cdp("Emulation.setDeviceMetricsOverride",
                     {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": True})
            self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})
        if not wasm:
            # As Safari's Lockdown Mode has it: no WebAssembly object at all.
            self.before_scripts("delete globalThis.WebAssembly;")
        if sharp:
            self.cdp("Emulation.setDeviceMetricsOverride",
                     {"width": 800, "height": 600, "deviceScaleFactor": 2, "mobile": False})
        if forced_colours:
            # As Windows' contrast themes have it: the page drawn in the
            # system's few colours, light on dark or dark on light.
            self.cdp("Emulation.setEmulatedMedia", {"features": [
                {"name": "forced-colors", "value": "active"},
                {"name": "prefers-color-scheme", "value": forced_colours}]})

    def before_scripts(self, source):
        self.cdp("Page.addScriptToEvaluateOnNewDocument", {"source": source})
        return True

    def cdp(self, command, params):
        return self.d.execute_cdp_cmd(command, params)

    def trace_events(self):
        """The trace's events since the last call (the driver starts a new trace)."""
        events = []
        for entry in self.d.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            if message["method"] == "Tracing.dataCollected":
                events.append(message["params"])
        return events

    def set_page_width(self, width):
        self.cdp("Emulation.setDeviceMetricsOverride",
                 {"width": width, "height": 600, "deviceScaleFactor": 1, "mobile": False})

    def switch_pointer(self, coarse):
        # Touch input in place of the mouse: the page's pointer is coarse.
        self.cdp("Emulation.setTouchEmulationEnabled", {"enabled": coarse, "maxTouchPoints": 5})

    def fill_clipboard(self, text):
        # The clipboard is the browser's own; Ctrl+V pastes from it as a user's would.
        self.cdp("Browser.grantPermissions", {"permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        error = self.d.execute_async_script(
            "navigator.clipboard.writeText(arguments[0]).then(() => arguments[1](''), (e) => arguments[1](String(e)))",
            text)
        if error:
            raise AssertionError("cannot fill the clipboard: " + error)

    def accessible(self, name, role):
        return role in self.accessibility_tree().get(name, {}).get("roles", ())

    def live_region(self, name):
        return self.accessibility_tree().get(name, {}).get("live")

    def modal(self, name):
        return self.accessibility_tree().get(name, {}).get("modal")

    def accessibility_tree(self):
        seen = {}
        for node in self.cdp("Accessibility.getFullAXTree", {})["nodes"]:
            name = node.get("name", {}).get("value")
            if not name:
                continue
            entry = seen.setdefault(name, {"roles": set()})
            entry["roles"].add(node.get("role", {}).get("value"))
            for prop in node.get("properties", []):
                if prop["name"] in ("live", "modal"):
                    entry[prop["name"]] = prop["value"].get("value")
        return seen


class XServer:
    """A private Xvfb display, for a browser that has no headless mode."""

    def __init__(self):
        read, write = os.pipe()
        self.process = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                         "-nolisten", "tcp"], pass_fds=(write,),
                                        stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        with os.fdopen(read) as numbers:
            self.display = ":" + numbers.readline().strip()

    def stop(self):
        self.process.terminate()
        self.process.wait()


class WebKit(SeleniumBrowser):
    name = "WebKitGTK"
    # WebKitWebDriver has no touch pointer, and no accessibility tree: it
    # computes names and roles, but no states (a live region, a modal dialog).
    can_touch = False
    can_read_states = False
    can_be_coarse = False
    # MiniBrowser switches off the page's scripts, but still hides <noscript>;
    # JavaScriptCore's switch for WebAssembly is not in WebKitGTK's build.
    can_switch_off_wasm = False
    can_switch_off_scripts = False
    # WebKit has no forced-colours mode: Safari follows no contrast theme's colours.
    can_force_colours = False

    def __init__(self, touch_screen=None, wasm=True, scripts=True, forced_colours=None, sharp=False):
        self.x = XServer()
        os.environ["DISPLAY"] = self.x.display
        # No screen reader here: the accessibility bus is not looked for.
        os.environ["NO_AT_BRIDGE"] = "1"
        options = webdriver.WebKitGTKOptions()
        options.binary_location = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"
        options.add_argument("--automation")
        try:
            super().__init__(webdriver.WebKitGTK(options=options))
        except Exception:
            self.x.stop()
            raise
        self.version = self.d.capabilities.get("browserVersion", "")
        self.d.set_window_size(*(touch_screen or (800, 600)))

    def before_scripts(self, source):
        return False

    def set_page_width(self, width):
        # The window's size is the outer one: what its frame takes is
        # measured on the page it shows, then added.
        frame = self.js("return outerWidth - innerWidth")
        self.d.set_window_size(width + frame, 600)

    def fill_clipboard(self, text):
        # The clipboard of the display the browser is on, filled as another
        # program would. xclip holds it in a process of its own, which takes
        # it only after this one has returned: until it has, a paste gets
        # what the clipboard held before. It holds the text until the next.
        display = {**os.environ, "DISPLAY": self.x.display}
        data = text.encode()
        subprocess.run(["xclip", "-selection", "clipboard"], input=data, check=True, stdout=subprocess.DEVNULL,
                       env=display, timeout=5)
        wait_for(lambda: subprocess.run(["xclip", "-selection", "clipboard", "-o"], capture_output=True, env=display,
                                        timeout=5).stdout == data, "the clipboard to hold the text")

    def undo(self):
        # WebKitGTK keeps the undo history, but leaves the key to the shell:
        # Safari and Epiphany bind Ctrl+Z (Cmd+Z) to the editing command,
        # MiniBrowser binds nothing. The keys go to the page, then the
        # command as those shells send it.
        super().undo()
        self.js("document.execCommand('undo')")

    def accessible(self, name, role):
        for element in self.d.find_elements(By.CSS_SELECTOR, "[aria-label], button, input, [role]"):
            if element.accessible_name == name and element.aria_role == role:
                return True
        return False

    def quit(self):
        try:
            super().quit()
        finally:
            self.x.stop()


class Firefox(Browser):
    name = "Firefox"
    can_read_states = False

    def __init__(self, touch_screen=None, wasm=True, scripts=True, forced_colours=None, sharp=False):
        preferences = {"javascript.options.wasm": wasm, "javascript.enabled": scripts}
        if sharp:
            preferences["layout.css.devPixelsPerPx"] = "2.0"
        if forced_colours:
            # "Override the colours specified by the page with your
            # selections: always", as Firefox's settings put it.
            foreground, background = ("#ffffff", "#000000") if forced_colours == "dark" else ("#000000", "#ffffff")
            preferences.update({"browser.display.document_color_use": 2, "browser.display.use_system_colors": False,
                                "browser.display.foreground_color": foreground,
                                "browser.display.background_color": background})
        if touch_screen:
            # Its primary pointer and every pointer coarse, without hover.
            preferences.update({"ui.primaryPointerCapabilities": 1, "ui.allPointerCapabilities": 1})
        self.f = bidi.Firefox(1600 if sharp else 800, 1200 if sharp else 600, preferences)
        self.version = self.f.version
        if touch_screen:
            self.f.set_viewport(*touch_screen)

    def before_scripts(self, source):
        self.f.send("script.addPreloadScript", {"functionDeclaration": "() => {" + source + "\n}"})
        return True

    def open(self, url):
        self.f.navigate(url)

    def reload(self):
        self.f.reload()

    def js(self, script, *args):
        return self.f.call(script, *args)

    def keys(self, *keys):
        actions = []
        for key in "".join(keys):
            actions += [{"type": "keyDown", "value": key}, {"type": "keyUp", "value": key}]
        self.f.perform([{"type": "key", "id": "keyboard", "actions": actions}])

    def chord(self, modifier, key):
        self.f.perform([{"type": "key", "id": "keyboard", "actions": [
            {"type": "keyDown", "value": modifier}, {"type": "keyDown", "value": key},
            {"type": "keyUp", "value": key}, {"type": "keyUp", "value": modifier}]}])

    def pointer(self, kind, x, y, *steps, button=0):
        self.f.perform([{"type": "pointer", "id": kind, "parameters": {"pointerType": kind},
                         "actions": [{"type": "pointerMove", "x": x, "y": y}] +
                                    [{"type": step, "button": button} for step in steps]}])

    def fill_clipboard(self, text):
        # The page may write the clipboard in answer to a user's action.
        self.f.call("await navigator.clipboard.writeText(arguments[0])", text, user_activation=True)

    def screenshot(self, path):
        self.f.screenshot(path)

    def other_tab_and_back(self):
        self.f.other_tab_and_back()

    def set_page_width(self, width):
        self.f.set_viewport(width, 600)

    def accessible(self, name, role):
        return bool(self.f.locate_accessible(name, role))

    def quit(self):
        self.f.quit()


ENGINES = {"chromium": Chromium, "webkit": WebKit, "firefox": Firefox}


def open_browser(engine, touch_screen=None, wasm=True, scripts=True, forced_colours=None, sharp=False):
    """A fresh browser of that engine with a profile of its own; as on a
    touch screen of (width, height) if asked, with WebAssembly or all
    scripts switched off if asked; in forced colours ("dark" or "light")
    if asked; on a screen of two pixels to the CSS pixel (800x600 CSS
    pixels) if sharp."""
    return ENGINES[engine](touch_screen, wasm, scripts, forced_colours, sharp)


def controlled_by_service_worker(browser):
    """Until the site's service worker controls the page: it claims the page
    once it has stored the site. A reload meanwhile would take the page the
    worker waits for away from it."""
    wait_for(lambda: browser.js("return !!navigator.serviceWorker.controller"), "the service worker", timeout=60)


def wait_for(condition, what, timeout=10):
    end = time.monotonic() + timeout
    while True:
        value = condition()
        if value:
            return value
        if time.monotonic() > end:
            raise AssertionError("timed out waiting for " + what)
        time.sleep(0.05)


def screenshots_folder():
    """ZORBIX_SCREENSHOTS if set (docs/screenshots, to refresh the README's
    pictures); else screenshots/ in the build tree the test runs in."""
    folder = os.environ.get("ZORBIX_SCREENSHOTS") or os.path.join(os.getcwd(), "screenshots")
    os.makedirs(folder, exist_ok=True)
    return folder
