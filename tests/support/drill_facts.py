"""What a user of the drill sees and hears (drill-facts.json), for the
tests and benchmarks written in Python."""

import json
import os

with open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "drill-facts.json"), encoding="utf-8") as facts:
    FACTS = json.load(facts)


def fact(key, *values):
    """A text of the facts with %1, %2 ... filled in."""
    text = FACTS[key]
    for number, value in enumerate(values, 1):
        text = text.replace(f"%{number}", str(value))
    return text


def spoken_task(first, second):
    """The answer box's name while it has a task: the factors and signs as a
    pupil reads them aloud."""
    names = FACTS["spokenNames"]
    return f"{first} {names['LbMal']} {second} {names['LbGleich']}"
