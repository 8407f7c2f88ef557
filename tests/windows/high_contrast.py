#!/usr/bin/python3
"""The Windows program in Windows' own colours and in its high-contrast
schemes, under Wine: every text of the window stands out from what is behind
it by a contrast ratio of at least 4.5:1 (WCAG 1.4.3), read off the screen.
The scheme is set as a user's settings set it, in the registry of a Wine
session of this test's own; Wine reads it when its server starts.

    high_contrast.py PROGRAM.exe WindowProbe.exe SESSION-FOLDER

With ZORBIX_SCREENSHOTS set, the window in each scheme goes there.
"""

import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
SESSION = sys.argv[3]
SHOTS = os.environ.get("ZORBIX_SCREENSHOTS")
subprocess.run(["bash", os.path.join(HERE, "wine-session.sh"), "start", SESSION], check=True)
os.environ["ZORBIX_WINE_SESSION"] = SESSION
from drill_window import CAPTION, PROGRAM, activate, when, xdotool  # noqa: E402
from contrast import (LEAST_NON_TEXT, check_all, drawn_part, hex_colour, looks_different, ratio,  # noqa: E402
                      text_contrast)
from drill_facts import fact  # noqa: E402
from wine_session import fail, passed, start, stop_started  # noqa: E402

# HKEY_CURRENT_USER\Control Panel\Colors as Windows' contrast themes set
# them; None: the fresh prefix's own colours.
SCHEMES = {
    "default": None,
    "high-contrast-black": {
        "ButtonFace": "0 0 0", "ButtonText": "255 255 255", "Window": "0 0 0", "WindowText": "255 255 255",
        "Hilight": "26 235 255", "HilightText": "0 0 0", "GrayText": "63 242 63", "Background": "0 0 0",
        "ButtonHilight": "255 255 255", "ButtonShadow": "255 255 255", "ButtonLight": "255 255 255",
        "ButtonDkShadow": "255 255 255", "WindowFrame": "255 255 255"},
    "high-contrast-white": {
        "ButtonFace": "255 255 255", "ButtonText": "0 0 0", "Window": "255 255 255", "WindowText": "0 0 0",
        "Hilight": "55 0 110", "HilightText": "255 255 255", "GrayText": "96 0 0", "Background": "255 255 255",
        "ButtonHilight": "0 0 0", "ButtonShadow": "0 0 0", "ButtonLight": "0 0 0", "ButtonDkShadow": "0 0 0",
        "WindowFrame": "0 0 0"},
}


def use_scheme(colours):
    """The scheme in the user's registry, read by the next server."""
    if colours:
        with tempfile.NamedTemporaryFile("w", suffix=".reg", delete=False, encoding="utf-8") as reg:
            reg.write("REGEDIT4\n\n[HKEY_CURRENT_USER\\Control Panel\\Colors]\n")
            reg.writelines(f'"{name}"="{value}"\n' for name, value in colours.items())
        subprocess.run(["wine", "regedit", reg.name], check=True, capture_output=True)
        os.remove(reg.name)
    subprocess.run(["wineserver", "-k"], check=False)
    subprocess.run(["wineserver", "-w"], check=False)
    # A persistent server again, and Wine's services up before the
    # program: started by a probe, they would hold its output open.
    quiet = {"stdout": subprocess.DEVNULL, "stderr": subprocess.DEVNULL, "start_new_session": True}
    subprocess.run(["wineserver", "-p"], check=True, **quiet)
    subprocess.run(["wineboot"], check=True, **quiet)


def on_screen(w, control, inset):
    """A control's place on the screen, less its frame."""
    x, y, width, height = control["rect"]
    return (w.client[0] + x + inset, w.client[1] + y + inset, width - 2 * inset, height - 2 * inset)


def screenshot(name, w):
    """The screen, to read the texts off; with ZORBIX_SCREENSHOTS, the
    window cut out of it goes there."""
    path = os.path.join(tempfile.gettempdir(), f"zorbix-{os.getpid()}-{name}.png")
    subprocess.run(["import", "-window", "root", path], check=True)
    if SHOTS:
        x, y, width, height = w.state["window"]["rect"]
        subprocess.run(["convert", path, "-crop", f"{width}x{height}+{x}+{y}", "+repage",
                        os.path.join(SHOTS, f"{name}.png")], check=True)
    return path


def in_scheme(name, colours):
    use_scheme(colours)
    process = start(PROGRAM)
    w = when(lambda w: w.answer["focused"], "the window, with the focus in the answer box", timeout=60)
    activate()
    a, b = w.task()
    xdotool("type", "--delay", "40", str(a * b + 1))
    xdotool("key", "Tab")
    w = when(lambda w: w.panel["text"] == fact("wrong", a * b) and w.button["focused"], "the verdict")
    with_verdict = screenshot(f"windows-{name}", w)
    labels = [c for c in w.state["window"]["controls"] if c["class"] == "Static"]
    if len(labels) != 4:
        fail(f"{len(labels)} labels")
    regions = {f"label {c['text'].strip()[:24]!r}": on_screen(w, c, 0) for c in labels}
    regions.update({"first factor": on_screen(w, w.zahl1, 2), "second factor": on_screen(w, w.zahl2, 2),
                    "the answer": on_screen(w, w.answer, 2), "the panel's verdict": on_screen(w, w.panel, 2),
                    "the button's caption, focused": on_screen(w, w.button, 3)})
    lines, failures = check_all(with_verdict, regions)

    # The focus back in the answer box, its answer selected; the button
    # shows it no longer has the focus.
    xdotool("key", "shift+Tab")
    w = when(lambda w: w.answer["focused"], "the focus in the answer box")
    selected = screenshot(f"windows-{name}-answer-focused", w)
    # The selection shows the focus: it stands out from the box by 3:1, as
    # WCAG 1.4.11 asks of what is not text. Its text is in the scheme's own
    # pair of selection colours, which the program does not choose (Wine's
    # default pair has 3.1:1), so it is shown, not judged.
    box = on_screen(w, w.answer, 2)
    _, _, box_colour = text_contrast(selected, box)
    _, text, selection_colour = text_contrast(selected, drawn_part(selected, box))
    line = (f"the answer's selection: {hex_colour(selection_colour)} on {hex_colour(box_colour)}, "
            f"{ratio(selection_colour, box_colour):.1f}:1, its text {hex_colour(text)}")
    lines.append(line)
    if ratio(selection_colour, box_colour) < LEAST_NON_TEXT:
        failures.append(line)
    if not looks_different(with_verdict, selected, on_screen(w, w.button, 0)):
        failures.append("the button looks the same with the focus and without")

    xdotool("key", "alt+F4")
    try:
        process.wait(timeout=15)
    except subprocess.TimeoutExpired:
        fail(f"Alt+F4 did not end the program in {name}")
    for path in (with_verdict, selected):
        os.remove(path)
    print(f"{name}:\n  " + "\n  ".join(lines))
    return [f"{name}: {line}" for line in failures]


try:
    failures = []
    for scheme, scheme_colours in SCHEMES.items():
        failures += in_scheme(scheme, scheme_colours)
finally:
    stop_started()
    subprocess.run(["bash", os.path.join(HERE, "wine-session.sh"), "stop", SESSION], check=False)
if failures:
    fail(f"texts that do not stand out in {CAPTION!r}:\n  " + "\n  ".join(failures))
passed()
