#!/usr/bin/env bash
# Runs a Windows program in the tests' Wine session, passing its exit code on.
set -euo pipefail
# shellcheck disable=SC1091
source "$ZORBIX_WINE_SESSION/env"
exec wine "$@"
