#!/usr/bin/env bash
# Builds every file a release gives its users into dist/, the same bytes from
# the same source wherever and whenever it is built:
#   the Debian package, pZorbix.exe and the Windows installer, the site as a
#   folder and as a .zip, the single page pZorbix.html, and SHA256SUMS.
# The date in them is the commit's (SOURCE_DATE_EPOCH, unless given). The
# Windows files are signed when ZORBIX_SIGNING_CERTIFICATE names a PKCS#12
# file (its password in ZORBIX_SIGNING_PASSWORD).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh --no-lint >/dev/null

if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
    SOURCE_DATE_EPOCH=$(git log -1 --format=%ct 2>/dev/null) ||
        { echo "release.sh: no git history here; give the release's date as SOURCE_DATE_EPOCH" >&2; exit 1; }
fi
export SOURCE_DATE_EPOCH
export TZ=UTC LC_ALL=C.UTF-8
umask 022
# Given each time, so that a release without a certificate is not signed
# with one an earlier release was given.
signing=(-DZORBIX_SIGNING_CERTIFICATE="${ZORBIX_SIGNING_CERTIFICATE:-}")

for preset in release-linux release-windows release-web; do
    if [ "$preset" = release-windows ]; then
        cmake --preset "$preset" "${signing[@]}" >/dev/null
    else
        cmake --preset "$preset" >/dev/null
    fi
    cmake --build --preset "$preset" >/dev/null
done
(cd build-release-linux && cpack >/dev/null)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' build-release-linux/CMakeCache.txt)

rm -rf dist
mkdir dist
cp build-release-linux/kleiner-zorbix_"$version"_amd64.deb dist/
cp build-release-windows/src/program/pZorbix.exe dist/
cp build-release-windows/packaging/windows/kleiner-zorbix-"$version"-x64.msi dist/
cp build-release-web/pZorbix.html dist/
site=kleiner-zorbix-"$version"-web
cp -r build-release-web/site dist/"$site"
(cd dist && /usr/bin/python3 ../packaging/deterministic-zip.py "$site.zip" "$site")
(cd dist && find . -type f ! -name SHA256SUMS | sed 's|^\./||' | sort | xargs sha256sum > SHA256SUMS)
echo "dist/:"
(cd dist && find . -type f ! -path "./$site/*" -printf '  %-40P %s bytes\n' | sort)
echo "  $site/ ($(find "dist/$site" -type f | wc -l) files)"
