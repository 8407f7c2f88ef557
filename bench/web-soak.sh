#!/usr/bin/env bash
# A long session in each browser engine: 3,000 typed answers and 3,000
# error boxes, what the page holds read along the way.
#   bench/web-soak.sh [ANSWERS] [BOXES] [ENGINE...]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh web >/dev/null
answers="${1:-3000}" boxes="${2:-3000}"
shift $(($# < 2 ? $# : 2))
engines=("$@")
[ ${#engines[@]} -gt 0 ] || engines=(chromium webkit firefox)
for engine in "${engines[@]}"; do
    /usr/bin/python3 bench/web_soak.py build-web/site "$engine" "$answers" "$boxes"
done
