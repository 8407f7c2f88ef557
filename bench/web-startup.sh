#!/usr/bin/env bash
# The program in the browser: time to the task on screen, with the focus, and
# to the first paint, against a static page with the same controls, in
# Chromium (also slowed down) and Firefox; and the bytes the site transfers.
#   bench/web-startup.sh [RUNS] [ENGINE...]   (default 9 runs each, cold and warm; chromium, chromium-4x, firefox)
set -euo pipefail
cd "$(dirname "$0")/.."
# What is shipped: the test build adds its checks to the WebAssembly.
scripts/build.sh release-web >/dev/null
exec /usr/bin/python3 bench/web_startup.py build-release-web/site "${1:-9}" "${@:2}"
