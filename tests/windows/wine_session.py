"""What the Python tests of the Windows program share: they join the tests'
Wine session (its display, prefix and quiet debug channels), read the
window through WindowProbe.exe, and leave no program they started behind."""

import json
import os
import shlex
import subprocess
import sys

with open(os.path.join(os.environ["ZORBIX_WINE_SESSION"], "env"), encoding="utf-8") as env_file:
    for line in env_file:
        name, _, value = line.removeprefix("export ").strip().partition("=")
        os.environ[name] = shlex.split(value)[0] if value else ""

STARTED = []


def start(*command, **options):
    """A Windows program started under Wine, ended with the test at the latest."""
    process = subprocess.Popen(["wine", *command], **options)
    STARTED.append(process)
    return process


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
