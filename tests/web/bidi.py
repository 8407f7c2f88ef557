"""Firefox driven through WebDriver BiDi, which it speaks itself: no driver
binary, nothing downloaded. Only what the tests need: a page, scripts run
in it, real input (BiDi's input actions are trusted events), screenshots,
and the accessibility tree through the locator for names and roles."""

import base64
import json
import os
import re
import shutil
import subprocess
import tempfile
import threading
import time

import websocket

# A quiet browser for tests: no first-run pages, updates, reports or
# background connections, and no dialog when a page is left.
PREFERENCES = {
    "app.update.disabledForTesting": True,
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.aboutwelcome.enabled": False,
    "browser.tabs.warnOnClose": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "datareporting.healthreport.uploadEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "browser.safebrowsing.malware.enabled": False,
    "browser.safebrowsing.phishing.enabled": False,
    "extensions.update.enabled": False,
    "app.normandy.enabled": False,
    "browser.region.network.url": "",
    "dom.disable_beforeunload": True,
    "intl.accept_languages": "de-DE",
}


def write_preferences(profile, preferences=None):
    """A profile's user.js: the quiet preferences, and any others given."""
    with open(os.path.join(profile, "user.js"), "w") as prefs:
        for name, value in {**PREFERENCES, **(preferences or {})}.items():
            prefs.write(f"user_pref({json.dumps(name)}, {json.dumps(value)});\n")


class ScriptError(Exception):
    pass


class Element:
    """A node of the page, as BiDi shares it between commands."""

    def __init__(self, shared_id):
        self.shared_id = shared_id


class Firefox:
    """One headless Firefox with a fresh profile, and its BiDi session."""

    def __init__(self, width, height, preferences=None):
        self.profile = tempfile.mkdtemp(prefix="zorbix-firefox-")
        write_preferences(self.profile, preferences)
        self.process = subprocess.Popen(
            ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", self.profile,
             "--remote-debugging-port=0", f"--width={width}", f"--height={height}", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
        self.socket = None
        self.next_id = 0
        try:
            self._start_session()
        except BaseException:
            self.quit()
            raise

    def _start_session(self):
        self.socket = websocket.create_connection(self._listening() + "/session", timeout=120,
                                                  suppress_origin=True)
        session = self.send("session.new", {"capabilities": {"alwaysMatch": {"unhandledPromptBehavior": "ignore"}}})
        self.version = session["capabilities"]["browserVersion"]
        first = self.send("browsingContext.getTree", {"maxDepth": 0})["contexts"][0]["context"]
        # The tab Firefox opened with never gets the focus when headless; a
        # tab opened and activated here does, as the one a pupil works in.
        self.context = self.send("browsingContext.create", {"type": "tab"})["context"]
        self.send("browsingContext.activate", {"context": self.context})
        self.send("browsingContext.close", {"context": first})

    def _listening(self):
        """The address Firefox reports once its remote agent listens."""
        for line in self.process.stderr:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                # The rest of its output is of no interest, but must not block it.
                threading.Thread(target=self.process.stderr.read, daemon=True).start()
                return found.group(1)
        raise RuntimeError("Firefox ended before its remote agent listened")

    def send(self, method, params):
        self.next_id += 1
        self.socket.send(json.dumps({"id": self.next_id, "method": method, "params": params}))
        while True:
            message = json.loads(self.socket.recv())
            # No events are subscribed to; only the answer counts.
            if message.get("id") == self.next_id:
                if message.get("type") == "error":
                    raise ScriptError(f"{method}: {message['error']}: {message.get('message')}")
                return message["result"]

    def call(self, body, *args, user_activation=False):
        """Runs body as a function of args (as `arguments`), awaiting what it returns."""
        result = self.send("script.callFunction", {
            "functionDeclaration": "async function() {" + body + "\n}",
            "arguments": [serialised(a) for a in args], "target": {"context": self.context},
            "awaitPromise": True, "userActivation": user_activation, "resultOwnership": "none"})
        if result["type"] == "exception":
            raise ScriptError(result["exceptionDetails"]["text"])
        return deserialised(result["result"])

    def navigate(self, url):
        self.send("browsingContext.navigate", {"context": self.context, "url": url, "wait": "complete"})

    def reload(self):
        self.send("browsingContext.reload", {"context": self.context, "wait": "complete"})

    def perform(self, sources):
        self.send("input.performActions", {"context": self.context, "actions": sources})

    def screenshot(self, path):
        data = self.send("browsingContext.captureScreenshot", {"context": self.context})["data"]
        with open(path, "wb") as image:
            image.write(base64.b64decode(data))

    def set_viewport(self, width, height):
        self.send("browsingContext.setViewport",
                  {"context": self.context, "viewport": {"width": width, "height": height}})

    def locate_accessible(self, name, role):
        locator = {"type": "accessibility", "value": {"name": name, "role": role}}
        return self.send("browsingContext.locateNodes", {"context": self.context, "locator": locator})["nodes"]

    def other_tab_and_back(self):
        tab = self.send("browsingContext.create", {"type": "tab"})["context"]
        self.send("browsingContext.close", {"context": tab})
        self.send("browsingContext.activate", {"context": self.context})

    def quit(self):
        if self.socket:
            try:
                self.send("session.end", {})
                self.socket.close()
            except (OSError, websocket.WebSocketException, ScriptError):
                pass
        self.process.terminate()
        try:
            self.process.wait(timeout=10)
        except subprocess.TimeoutExpired:
            self.process.kill()
            self.process.wait()
        time.sleep(0.1)
        shutil.rmtree(self.profile, ignore_errors=True)


def serialised(value):
    if isinstance(value, Element):
        return {"sharedId": value.shared_id}
    if value is None:
        return {"type": "null"}
    if isinstance(value, bool):
        return {"type": "boolean", "value": value}
    if isinstance(value, (int, float)):
        return {"type": "number", "value": value}
    if isinstance(value, str):
        return {"type": "string", "value": value}
    if isinstance(value, (list, tuple)):
        return {"type": "array", "value": [serialised(v) for v in value]}
    if isinstance(value, dict):
        return {"type": "object", "value": [[k, serialised(v)] for k, v in value.items()]}
    raise TypeError(f"cannot pass {value!r} to the page")


def deserialised(remote):
    kind = remote["type"]
    if kind in ("string", "boolean"):
        return remote["value"]
    if kind == "number":
        value = remote["value"]
        return value if not isinstance(value, float) or not value.is_integer() else int(value)
    if kind == "array":
        return [deserialised(v) for v in remote.get("value", [])]
    if kind == "object":
        return {k if isinstance(k, str) else deserialised(k): deserialised(v) for k, v in remote.get("value", [])}
    if kind == "node":
        return Element(remote["sharedId"])
    return None
