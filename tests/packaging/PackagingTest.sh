#!/usr/bin/env bash
# What cmake --install lays down and what CPack packs: the program, its
# desktop entry, its icon in every size and its AppStream metadata, all valid;
# its manual page, copyright and changelog.
set -euo pipefail
build="$1" id="$2" sizes="$3" # the build tree, the application id, the icon sizes
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

DESTDIR="$work/root" cmake --install "$build" --prefix /usr >/dev/null
share="$work/root/usr/share"
expected=(
    "$work/root/usr/bin/pZorbix"
    "$share/applications/$id.desktop"
    "$share/metainfo/$id.metainfo.xml"
    "$share/icons/hicolor/scalable/apps/$id.svg"
    "$share/man/man1/pZorbix.1.gz"
    "$share/doc/kleiner-zorbix/copyright"
    "$share/doc/kleiner-zorbix/changelog.gz"
)
for size in $sizes; do
    expected+=("$share/icons/hicolor/${size}x${size}/apps/$id.png")
    identify -format '%wx%h' "$share/icons/hicolor/${size}x${size}/apps/$id.png" | grep -qx "${size}x${size}" \
        || fail "icon $size is not ${size}x${size}"
done
for file in "${expected[@]}"; do [ -f "$file" ] || fail "not installed: ${file#$work/root}"; done

desktop-file-validate "$share/applications/$id.desktop" || fail "desktop entry"
grep -qx 'Categories=Education;Math;' "$share/applications/$id.desktop" || fail "categories"
appstreamcli validate --no-net "$share/metainfo/$id.metainfo.xml" || fail "AppStream metadata"

(cd "$build" && cpack -B "$work/package" >/dev/null) || fail "cpack"
deb=$(ls "$work"/package/*.deb)
dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependency on Qt Widgets"
dpkg-deb -f "$deb" Depends | grep -q 'fonts-liberation' || fail "no dependency on the fonts"
dpkg-deb -f "$deb" Recommends | grep -q 'qt6-wayland' || fail "does not recommend the Wayland platform plugin"
contents=$(dpkg-deb -c "$deb")
grep -q "./usr/share/applications/$id.desktop" <<<"$contents" || fail "desktop entry not packed"
echo "PASS: $(basename "$deb")"
