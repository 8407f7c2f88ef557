"""How well a text stands out on a screenshot, by the contrast ratio of
WCAG 2.1 (1.4.3 asks at least 4.5:1 of normal text): in a rectangle of the
picture, what is behind the text is its most frequent colour, and the text
is the colour that differs most from it. What is not text, such as the
mark of the focus, needs 3:1 (1.4.11)."""

import collections
import subprocess

LEAST = 4.5
LEAST_NON_TEXT = 3.0


def luminance(colour):
    def linear(channel):
        c = channel / 255
        return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4
    r, g, b = (linear(c) for c in colour)
    return 0.2126 * r + 0.7152 * g + 0.0722 * b


def ratio(first, second):
    lighter, darker = sorted((luminance(first), luminance(second)), reverse=True)
    return (lighter + 0.05) / (darker + 0.05)


def pixels(png, rect):
    x, y, w, h = rect
    raw = subprocess.run(["convert", png, "-crop", f"{w}x{h}+{x}+{y}", "+repage", "-depth", "8", "RGB:-"],
                         check=True, capture_output=True).stdout
    return [tuple(raw[i:i + 3]) for i in range(0, len(raw), 3)]


def text_contrast(png, rect):
    """(ratio, text colour, background colour) inside RECT (x, y, width,
    height) of PNG. A colour seen in one pixel only is taken for a stray
    one, not for text; with no text at all the ratio is 1."""
    counts = collections.Counter(pixels(png, rect))
    background = counts.most_common(1)[0][0]
    text = max((c for c, n in counts.items() if n >= 2), key=lambda c: ratio(c, background))
    return ratio(text, background), text, background


def drawn_part(png, rect):
    """The smallest rectangle inside RECT that holds every pixel unlike its
    most frequent colour: a selection with its text, inside a box."""
    x, y, w, h = rect
    found = pixels(png, rect)
    background = collections.Counter(found).most_common(1)[0][0]
    drawn = [(i % w, i // w) for i, colour in enumerate(found) if colour != background]
    if not drawn:
        return rect
    left, top = min(p[0] for p in drawn), min(p[1] for p in drawn)
    return (x + left, y + top, max(p[0] for p in drawn) - left + 1, max(p[1] for p in drawn) - top + 1)


def looks_different(first_png, second_png, rect):
    """Whether RECT shows anything different in the two pictures: a focus
    that is seen, or not."""
    return pixels(first_png, rect) != pixels(second_png, rect)


def hex_colour(colour):
    return "#%02x%02x%02x" % colour


def check_all(png, regions):
    """Every region {name: rect} of PNG stands out by LEAST; the failures
    as lines of text, and a line per region for the test's output."""
    lines, failures = [], []
    for name, rect in regions.items():
        value, text, background = text_contrast(png, rect)
        line = f"{name}: {hex_colour(text)} on {hex_colour(background)}, {value:.1f}:1"
        lines.append(line)
        if value < LEAST:
            failures.append(line)
    return lines, failures
