"""Text read off a screenshot, as the user reads it."""

import re
import subprocess


def read_text(png, rect):
    """The one line of text inside RECT (x, y, width, height) of PNG."""
    x, y, w, h = rect
    line = png + ".line.png"
    subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage",
                    "-resize", "400%", "-colorspace", "Gray", "-threshold", "50%", line], check=True)
    text = subprocess.run(["tesseract", line, "-", "--psm", "7"], check=True, capture_output=True,
                          text=True).stdout.strip()
    subprocess.run(["rm", "-f", line], check=True)
    return text


def reads_as(text, expected):
    """TEXT is EXPECTED as read off the screen: every letter and number
    exact, but an umlaut may be misread as another letter."""
    pattern = "".join("." if not c.isascii() else re.escape(c) for c in " ".join(expected.split()))
    return re.fullmatch(pattern, " ".join(text.split())) is not None
