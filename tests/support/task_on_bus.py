#!/usr/bin/python3
"""The product of the task on the screen, as a screen reader finds it: the
two factor boxes, by their names, read through the accessibility bus
(AT-SPI) from whichever program shows them, the drill or a browser."""

import os
import sys

import pyatspi

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from drill_facts import FACTS  # noqa: E402

NAMES = (FACTS["spokenNames"]["EdZahl1"], FACTS["spokenNames"]["EdZahl2"])


def factors(root, found, depth=0):
    if depth > 40 or len(found) == 2:
        return found
    for child in root:
        if child is None:
            continue
        if child.name in NAMES and child.name not in found:
            try:
                found[child.name] = int(child.queryText().getText(0, -1))
            except (NotImplementedError, ValueError):
                pass
        factors(child, found, depth + 1)
    return found


for app in pyatspi.Registry.getDesktop(0):
    if app is not None:
        found = factors(app, {})
        if len(found) == 2:
            print(found[NAMES[0]] * found[NAMES[1]])
            sys.exit(0)
sys.exit("no task on the accessibility bus")
