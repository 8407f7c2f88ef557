#!/usr/bin/env bash
# The Debian package as Debian judges its own: lintian finds no error and no
# warning, and the program carries the five hardening features Debian's
# dpkg-buildflags gives (PIE, stack protector, fortified functions, RELRO,
# immediate binding).
#   tests/packaging/debian-checks.sh PACKAGE.deb
set -euo pipefail
deb="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

echo "lintian $(lintian --print-version) on $(basename "$deb"):"
lintian=0
lintian --fail-on error,warning --pedantic --display-info --show-overrides "$deb" >"$work/lintian.log" 2>&1 || lintian=$?
# As root lintian says it would rather not be; that is no finding.
grep -v '^running with root privileges' "$work/lintian.log" | sed 's/^/  /' || echo "  (nothing to report)"
if [ $lintian != 0 ]; then
    echo "FAIL: lintian found errors or warnings"
    failed=1
fi

dpkg-deb -x "$deb" "$work/root"
# Control-flow protection is not among Debian 12's flags.
if ! hardening-check --nocfprotection "$work/root/usr/bin/pZorbix" | sed "s|$work/root||"; then
    echo "FAIL: the program is not hardened as Debian's own are"
    failed=1
fi
[ $failed = 0 ] && echo "PASS: lintian and hardening-check"
exit $failed
