#!/usr/bin/env bash
# A long session on a private X server: 10,000 typed answers and 10,000
# error boxes, the program's memory sampled along the way.
#   bench/soak.sh [ANSWERS] [BOXES]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh bench >/dev/null
source tests/x11/x11-session.sh
start_x_session
/usr/bin/python3 bench/soak.py build-bench/src/program/pZorbix "$@"
