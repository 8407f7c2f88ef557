#!/usr/bin/env bash
# wine-run.sh [--dpi DPI] PROGRAM [ARGS...]: runs a Windows program in the
# tests' Wine session, passing its exit code on; with --dpi at that DPI,
# which is set back to 96 afterwards.
set -euo pipefail
here="$(dirname "$0")"
# shellcheck disable=SC1091
source "$ZORBIX_WINE_SESSION/env"
if [ "${1:-}" != "--dpi" ]; then
    exec wine "$@"
fi
bash "$here/set-dpi.sh" "$2"
shift 2
trap 'bash "$here/set-dpi.sh" 96' EXIT
status=0
wine "$@" || status=$?
exit $status
