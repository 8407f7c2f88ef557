#!/usr/bin/python3
"""Starts Orca with its debug log written line by line, so that a test can
follow what it speaks while it runs: orca_with_live_log.py LOGFILE"""

import builtins
import sys

log = sys.argv[1]
_open = builtins.open


def line_buffered_open(file, mode="r", *args, **kwargs):
    if file == log and "w" in mode:
        kwargs["buffering"] = 1
    return _open(file, mode, *args, **kwargs)


builtins.open = line_buffered_open
sys.argv = ["orca", "--debug-file", log]
launcher = {"__name__": "orca_launcher", "__file__": "/usr/bin/orca"}
with _open("/usr/bin/orca") as script:
    exec(compile(script.read(), "/usr/bin/orca", "exec"), launcher)
# Orca refuses to start beside any other Orca of the same user, on any
# display: tests side by side would silence each other. Each of ours has a
# session and a bus of its own.
launcher["otherOrcas"] = lambda: []
sys.exit(launcher["main"]())
