#!/usr/bin/python3
"""The whole drill on a real X server and window manager: keys and clicks
through xdotool, screenshots of the root window, closed by Alt+F4. With
--no-wm, the X server has no window manager: a short drill, ended by the
program's own button."""

import os
import re
import subprocess
import sys

import pyatspi

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "support"))
import desktop_drill  # noqa: E402


def xdotool(*args):
    subprocess.run(["xdotool", *args], check=True)


class X11Desktop:
    name = "x11"

    def type(self, text):
        xdotool("type", "--delay", "40", text)

    def key(self, name):
        xdotool("key", name)

    def screen_rect(self, accessible):
        return tuple(accessible.queryComponent().getExtents(pyatspi.DESKTOP_COORDS))

    def click(self, rect):
        x, y, w, h = rect
        xdotool("mousemove", str(x + w // 2), str(y + h // 2), "click", "1")

    def screenshot(self, png):
        subprocess.run(["import", "-window", "root", png], check=True)

    def close_window(self):
        xdotool("key", "alt+F4")

    def window(self):
        """The drill's window on the screen, or None."""
        found = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", f"^{desktop_drill.CAPTION}$"],
                               capture_output=True, text=True).stdout.split()
        return found[0] if found else None

    def resize_window(self, width, height):
        """As the user drags the window's corner, then the window; the size
        it asked for."""
        window = self.window()
        xdotool("windowsize", window, str(width), str(height))
        xdotool("windowmove", window, "40", "30")
        return (width, height)

    def window_size(self):
        shape = subprocess.run(["xdotool", "getwindowgeometry", "--shell", self.window()],
                               capture_output=True, text=True, check=True).stdout
        values = dict(line.split("=", 1) for line in shape.split())
        return (int(values["WIDTH"]), int(values["HEIGHT"]))

    def has_window_icon(self):
        """The program's own icon, in every size it brings: without one, the
        window gets a stand-in in one size only."""
        window = self.window()
        if window is None:
            return False
        icon = subprocess.run(["xprop", "-id", window, "_NET_WM_ICON"], capture_output=True, text=True).stdout
        return all(f"Icon ({size} x {size})" in icon for size in os.environ["ZORBIX_WINDOW_ICON_SIZES"].split())

    def names_its_launcher(self):
        """Whether the window's class is the one the desktop entry's
        launcher looks for (StartupWMClass): the taskbar and the dock then
        show the window as that launcher's, with its name and icon."""
        told = subprocess.run(["xprop", "-id", self.window(), "WM_CLASS"], capture_output=True, text=True).stdout
        with open(os.environ["ZORBIX_DESKTOP_ENTRY"], encoding="utf-8") as entry:
            wanted = re.search(r"^StartupWMClass=(.*)$", entry.read(), re.M).group(1)
        named = re.search(r'= "[^"]*", "([^"]*)"', told)
        return named is not None and named.group(1) == wanted


if sys.argv[1] == "--no-wm":
    desktop_drill.without_window_manager(sys.argv[2], X11Desktop())
else:
    desktop_drill.run(sys.argv[1], X11Desktop())
