#!/usr/bin/python3
"""A long session driven from outside with real keys: typed answers, then
error boxes, the program's resident memory sampled from /proc along the way.
Prints the growth per 1,000 of each after the first 500, and checks that the
final summary counts every answer given.

    soak.py PROGRAM [ANSWERS] [BOXES]     (on a private X server with a window manager)
"""

import re
import os
import subprocess
import sys
import time

PROGRAM = sys.argv[1]
ANSWERS = int(sys.argv[2]) if len(sys.argv) > 2 else 10000
BOXES = int(sys.argv[3]) if len(sys.argv) > 3 else 10000
SAMPLE_EVERY = 500
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "tests", "support"))
from drill_facts import FACTS, fact  # noqa: E402
from screen_text import read_text, reads_as  # noqa: E402



def xdotool(*args, check=True):
    return subprocess.run(["xdotool", *args], check=check, capture_output=True, text=True)


def rss_kb(pid):
    with open(f"/proc/{pid}/status") as status:
        for line in status:
            if line.startswith("VmRSS:"):
                return int(line.split()[1])
    raise RuntimeError("no VmRSS")


def cpu_ticks(pid):
    with open(f"/proc/{pid}/stat") as stat:
        fields = stat.read().rsplit(")", 1)[1].split()
    return int(fields[11]) + int(fields[12])


def settle(pid):
    """Waits until the program has handled what was sent: its processor time stops rising."""
    last, quiet = cpu_ticks(pid), 0
    while quiet < 3:
        time.sleep(0.05)
        now = cpu_ticks(pid)
        quiet = quiet + 1 if now == last else 0
        last = now


def box_visible():
    return xdotool("search", "--onlyvisible", "--name", f"^{FACTS['errorCaption']}$", check=False).returncode == 0


def wait(condition, seconds):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return True
        time.sleep(0.005)
    return False


def growth_per_thousand(samples):
    """Least-squares slope of RSS over count, from the 500th on, in KB per 1,000."""
    points = [(n, kb) for n, kb in samples if n >= SAMPLE_EVERY]
    if len(points) < 2:
        return float("nan")
    mean_n = sum(n for n, _ in points) / len(points)
    mean_kb = sum(kb for _, kb in points) / len(points)
    slope = sum((n - mean_n) * (kb - mean_kb) for n, kb in points) / sum((n - mean_n) ** 2 for n, _ in points)
    return slope * 1000


def main():
    process = subprocess.Popen([PROGRAM])
    window = xdotool("search", "--sync", "--onlyvisible", "--name", f"^{FACTS['caption']}$").stdout.split()[0]
    time.sleep(1)
    pid = process.pid

    # Answers: "0" is never right; Tab checks it, Tab again comes back with it selected.
    answer_samples = [(0, rss_kb(pid))]
    given = 0
    while given < ANSWERS:
        batch = min(50, ANSWERS - given)
        xdotool("key", "--delay", "0", *(["0", "Tab", "Tab"] * batch))
        given += batch
        if given % SAMPLE_EVERY == 0:
            settle(pid)
            answer_samples.append((given, rss_kb(pid)))

    # Error boxes: "x" and Tab bring one up; Return closes it; Tab returns to the answer box.
    box_samples = [(0, rss_kb(pid))]
    shown = 0
    while shown < BOXES:
        xdotool("key", "x", "Tab")
        if not wait(box_visible, 5):
            sys.exit("FAIL: no error box after %d" % shown)
        xdotool("key", "Return")
        if not wait(lambda: not box_visible(), 5):
            sys.exit("FAIL: the error box stayed after %d" % shown)
        shown += 1
        settle_needed = shown % SAMPLE_EVERY == 0
        time.sleep(0.02)  # the main window takes the focus back
        xdotool("key", "Tab")
        if settle_needed:
            settle(pid)
            box_samples.append((shown, rss_kb(pid)))

    # One last answer, then "Beenden": the summary must count every answer given.
    summary = read_summary(pid, window)
    expected = fact("summary", 0, given + 1)
    print("answers: RSS %s" % " ".join(f"{n}:{kb}" for n, kb in answer_samples))
    print("boxes:   RSS %s" % " ".join(f"{n}:{kb}" for n, kb in box_samples))
    print(f"growth after the first {SAMPLE_EVERY}: {growth_per_thousand(answer_samples):.1f} KB per 1,000 answers, "
          f"{growth_per_thousand(box_samples):.1f} KB per 1,000 error boxes")
    status = process.wait(timeout=15)
    print(f"summary on the screen: {summary!r}; exit code {status}")
    if not reads_as(summary, expected) or status != 0:
        sys.exit(f"FAIL: expected {expected!r} and exit code 0")


def read_summary(pid, window):
    """Gives one last answer, clicks "Beenden" by the keyboard and reads the
    panel off the screen during the pause, as the user reads it."""
    settle(pid)
    xdotool("key", "0", "Tab")
    settle(pid)
    info = subprocess.run(["xwininfo", "-id", window], check=True, capture_output=True, text=True).stdout
    origin = [int(re.search(rf"Absolute upper-left {axis}:\s+(-?\d+)", info).group(1)) for axis in "XY"]
    panel = FACTS["places"]["PnAnzeige"]
    x, y = origin[0] + panel["left"], origin[1] + panel["top"]
    xdotool("key", "space")
    time.sleep(1.5)
    shot = f"/tmp/zorbix-soak-{os.getpid()}.png"
    subprocess.run(["import", "-window", "root", shot], check=True)
    text = read_text(shot, (x, y, panel["width"], panel["height"]))
    os.remove(shot)
    return text


if __name__ == "__main__":
    main()
