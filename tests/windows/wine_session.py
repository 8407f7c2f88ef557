"""What the Python tests of the Windows program share: they join the tests'
Wine session (its display, prefix and quiet debug channels), read the
window through WindowProbe.exe, and leave no program they started behind."""

import json
import os
import re
import shlex
import subprocess
import sys
import tempfile

with open(os.path.join(os.environ["ZORBIX_WINE_SESSION"], "env"), encoding="utf-8") as env_file:
    for line in env_file:
        name, _, value = line.removeprefix("export ").strip().partition("=")
        os.environ[name] = shlex.split(value)[0] if value else ""

STARTED = []
# Where Wine says what it found of each program started: its standard error.
LOGS = []


def start(*command, channels=None, **options):
    """A Windows program started under Wine, with its heap checked and more
    debug CHANNELS on where given, ended with the test at the latest. What
    Wine says goes to the file given as its standard error, or to one of
    its own; passed() reads it."""
    channels = os.environ["ZORBIX_WATCHED_WINEDEBUG"] + ("," + channels if channels else "")
    options["env"] = dict(options.get("env") or os.environ, WINEDEBUG=channels)
    if "stderr" not in options:
        options["stderr"] = tempfile.TemporaryFile("w+", encoding="utf-8", errors="replace")
    if hasattr(options["stderr"], "read"):
        LOGS.append(options["stderr"])
    process = subprocess.Popen(["wine", *command], **options)
    STARTED.append(process)
    return process


def passed():
    """PASS, unless Wine reported a fault of the heap or an exception it
    swallowed in a program the test started: on Windows that would be a
    crash, or memory read that is not the program's."""
    faults = re.compile(os.environ["ZORBIX_WINE_FAULTS"])
    for log in LOGS:
        log.flush()
        log.seek(0)
        found = [line for line in log.read().splitlines() if faults.search(line)]
        if found:
            fail(f"Wine reported a fault of the heap or a swallowed exception: {found[0]}")
    print("PASS")


def stop_started():
    for process in STARTED:
        process.kill()


def fail(message):
    print("FAIL:", message)
    stop_started()
    sys.exit(1)


def probe(probe_exe, *arguments):
    """One reading of a window by WindowProbe.exe, as JSON. A reading that
    never comes fails the test, saying so, before ctest's limit would end it
    without a word. Its standard error is not read: where the probe is the
    first program on Wine's desktop, it starts the desktop's process, which
    keeps that stream open for as long as any program runs on the desktop."""
    try:
        return json.loads(subprocess.run(["wine", probe_exe, *arguments], check=True, stdout=subprocess.PIPE,
                                         stderr=subprocess.DEVNULL, text=True, timeout=60).stdout)
    except subprocess.TimeoutExpired:
        fail(f"{os.path.basename(probe_exe)} {' '.join(arguments)} did not answer within a minute")
