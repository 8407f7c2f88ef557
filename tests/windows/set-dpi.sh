#!/usr/bin/env bash
# set-dpi.sh DPI: the DPI that Windows programs started from now on in the
# tests' Wine session run at, as the display settings set it.
set -euo pipefail
# shellcheck disable=SC1091
source "$ZORBIX_WINE_SESSION/env"
wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
