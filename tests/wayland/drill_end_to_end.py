#!/usr/bin/python3
"""The whole drill on sway: keys through the virtual keyboard (wtype),
clicks through sway's own seat commands, screenshots with grim, closed by
sway. Run with server-side decorations (sway's title bar, tiled) or
client-side ones (Qt's title bar, floating)."""

import json
import os
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import desktop_drill  # noqa: E402
from desktop_drill import CAPTION, FACTS, SHOTS, fail, find, start, wait_exit, wait_for  # noqa: E402

PROGRAM, APP_ID, DECORATIONS = sys.argv[1:4]


def swaymsg(*args):
    return subprocess.run(["swaymsg", *args], check=True, capture_output=True, text=True).stdout


def wtype(*args):
    # wtype's first key is lost while its keymap comes into force.
    subprocess.run(["wtype", "-d", "40", "-k", "Shift_L", *args], check=True)


def main_window_node():
    def walk(node):
        if node.get("app_id") == APP_ID and node.get("name") == CAPTION:
            return node
        for child in node["nodes"] + node["floating_nodes"]:
            found = walk(child)
            if found:
                return found
        return None
    return walk(json.loads(swaymsg("-t", "get_tree")))


class SwayDesktop:
    name = "wayland-" + DECORATIONS

    def type(self, text):
        wtype(text)

    def key(self, name):
        if name.startswith("shift+"):
            wtype("-M", "shift", "-k", name[len("shift+"):], "-m", "shift")
        else:
            wtype("-k", name)

    def screen_rect(self, accessible):
        # A Wayland client knows no screen coordinates: its controls are
        # placed in the window's client area, which sway places.
        x, y, w, h = accessible.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        left, top = self.client_origin(accessible)
        return left + x, top + y, w, h

    def client_origin(self, accessible):
        node = main_window_node()
        surface = node["window_rect"]
        # Qt's own title bar and borders lie inside the surface.
        frame = find(accessible.getApplication(), "frame", CAPTION)
        _, _, width, height = frame.queryComponent().getExtents(pyatspi.WINDOW_COORDS)
        side = (surface["width"] - width) // 2
        title = surface["height"] - height - side
        return node["rect"]["x"] + surface["x"] + side, node["rect"]["y"] + surface["y"] + title

    def click(self, rect):
        x, y, w, h = rect
        swaymsg("seat", "seat0", "cursor", "set", str(x + w // 2), str(y + h // 2))
        swaymsg("seat", "seat0", "cursor", "press", "button1")
        swaymsg("seat", "seat0", "cursor", "release", "button1")

    def screenshot(self, png, region=None):
        subprocess.run(["grim", *(["-g", region] if region else []), png], check=True)

    def close_window(self):
        swaymsg(f'[app_id="{APP_ID}"]', "kill")


def outer_size_with_qts_title_bar(desktop):
    """Qt draws the title bar: the whole window is the described size."""
    process, _ = start(PROGRAM)
    node = None

    def placed():
        nonlocal node
        node = main_window_node()
        return node["rect"]["width"] == FACTS["outer"]["width"]
    wait_for(placed, "the window at its described width")
    rect, outer = node["rect"], FACTS["outer"]
    print(f"client-side decorations: window {rect['width']}x{rect['height']}, sway's decoration {node['deco_rect']}")
    if (rect["width"], rect["height"]) != (outer["width"], outer["height"]) or node["deco_rect"]["height"]:
        fail("the window with Qt's title bar is not the described outer size")
    if SHOTS:
        region = f"{rect['x']},{rect['y']} {rect['width']}x{rect['height']}"
        desktop.screenshot(os.path.join(SHOTS, "wayland-client-side-decorations.png"), region)
    desktop.close_window()
    wait_exit(process, 5, "the program did not end when sway closed it")


desktop = SwayDesktop()
if DECORATIONS == "client-side":
    outer_size_with_qts_title_bar(desktop)
desktop_drill.run(PROGRAM, desktop)
