#!/usr/bin/env bash
# The program in the browser: time to the form's first paint against a
# static page with the same controls, in Chromium and Firefox, and the
# bytes the site transfers.
#   bench/web-startup.sh [RUNS] [ENGINE...]   (default 9 runs each, cold and warm)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh web >/dev/null
exec /usr/bin/python3 bench/web_startup.py build-web/site "${1:-9}" "${@:2}"
