#!/usr/bin/python3
"""The Windows program at 96, 144 and 192 dpi under Wine: its manifest makes
it aware of the DPI, so the window is the described size scaled by the DPI
and the panel sits at its scaled place. With ZORBIX_SCREENSHOTS set, a
screenshot of the window at each DPI goes there.

    at_dpi.py PROGRAM.exe WindowProbe.exe   (in the tests' Wine session)
"""

import os
import subprocess
import sys
import time

PROGRAM, PROBE = sys.argv[1], sys.argv[2]
HERE = os.path.dirname(os.path.abspath(__file__))
SHOTS = os.environ.get("ZORBIX_SCREENSHOTS")
sys.path.insert(0, os.path.join(HERE, "..", "support"))
from drill_facts import FACTS  # noqa: E402
from wine_session import fail, passed, start, stop_started  # noqa: E402
import wine_session  # noqa: E402


def probe():
    return wine_session.probe(PROBE, FACTS["caption"])


def scaled(length, dpi):
    return (length * dpi + 48) // 96


def at(dpi):
    subprocess.run(["bash", os.path.join(HERE, "set-dpi.sh"), str(dpi)], check=True)
    process = start(PROGRAM)
    end = time.monotonic() + 30
    while True:
        state = probe()
        if state["window"] and any(c["focused"] for c in state["window"]["controls"]):
            break
        if time.monotonic() > end:
            process.kill()
            fail(f"no window at {dpi} dpi")
        time.sleep(0.1)
    window = state["window"]
    outer, panel = FACTS["outer"], FACTS["places"]["PnAnzeige"]
    size = window["rect"][2:]
    panel_rect = next(c["rect"] for c in window["controls"] if c["class"] == "ZorbixPanel")
    print(f"{dpi} dpi: window {size[0]}x{size[1]}, panel at {panel_rect}")
    if size != [scaled(outer["width"], dpi), scaled(outer["height"], dpi)]:
        fail(f"the window at {dpi} dpi is {size}")
    if panel_rect != [scaled(panel[k], dpi) for k in ("left", "top", "width", "height")]:
        fail(f"the panel at {dpi} dpi is at {panel_rect}")
    window_id = subprocess.run(["xdotool", "search", "--name", f"^{FACTS['caption']}$"], check=True,
                               capture_output=True, text=True).stdout.split()[0]
    if SHOTS:
        time.sleep(0.5)  # for the picture alone: the window drawn whole
        subprocess.run(["import", "-frame", "-window", window_id, os.path.join(SHOTS, f"windows-{dpi}dpi.png")],
                       check=True)
    subprocess.run(["xdotool", "windowactivate", "--sync", window_id], check=True)
    subprocess.run(["xdotool", "key", "alt+F4"], check=True)
    try:
        process.wait(timeout=10)
    except subprocess.TimeoutExpired:
        fail(f"Alt+F4 did not end the program at {dpi} dpi")


try:
    for dpi in (96, 144, 192):
        at(dpi)
finally:
    stop_started()
    subprocess.run(["bash", os.path.join(HERE, "set-dpi.sh"), "96"], check=True)
passed()
