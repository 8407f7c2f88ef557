#!/usr/bin/env bash
# Installs the built .deb into a fresh minimal Debian 12 tree and starts
# the program there (offscreen, as the tree has no X server).
# Usage: packaging/check-on-clean-debian.sh PACKAGE.deb [WORKDIR]
# Needs root and debootstrap; uses the same Debian mirror as this machine.
set -euo pipefail
deb=$(realpath "$1")
work="${2:-$(mktemp -d)}"
mkdir -p "$work"
root="$work/bookworm"

mirror=$(grep -hoE '^URIs: *[^ ]+/debian$' /etc/apt/sources.list.d/*.sources 2>/dev/null | head -n1 | awk '{print $2}')
[ -n "$mirror" ] || mirror=$(grep -hoE '^deb +[^ ]+/debian ' /etc/apt/sources.list 2>/dev/null | head -n1 | awk '{print $2}')

cleanup() {
    umount "$root/proc" 2>/dev/null || true
}
trap cleanup EXIT

if [ ! -x "$root/usr/bin/apt-get" ]; then
    debootstrap --variant=minbase bookworm "$root" ${mirror:+"$mirror"} >"$work/debootstrap.log"
fi
mount -t proc proc "$root/proc"
cp "$deb" "$root/tmp/package.deb"
chroot "$root" apt-get update -qq
DEBIAN_FRONTEND=noninteractive chroot "$root" apt-get install -y -qq --no-install-recommends /tmp/package.deb \
    >"$work/install.log"
chroot "$root" dpkg -s kleiner-zorbix | grep -E '^(Package|Status|Version):'

# It starts, shows its window and keeps running until it is stopped.
status=0
chroot "$root" env QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=/tmp timeout 3 /usr/bin/pZorbix || status=$?
if [ "$status" -ne 124 ]; then
    echo "FAIL: the program ended with $status instead of running"
    exit 1
fi
echo "PASS: installed on a clean Debian 12 and running"
