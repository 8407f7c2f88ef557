#!/usr/bin/env bash
# Where the wait for the first task goes in the browser: Chromium's
# performance trace of the release's site, cold and warm, slowed down.
#   bench/web-startup-trace.sh [SLOWDOWN] [RUNS]   (default 4 times slower, 3 runs)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh release-web >/dev/null
exec /usr/bin/python3 bench/web_startup_trace.py build-release-web/site "${1:-4}" "${2:-3}"
