#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need,
# when any of them is missing, and the linter's npm packages.
#   scripts/setup.sh [--no-lint]
set -euo pipefail

packages=(
    # build, and the house style checked
    cmake ninja-build g++ qt6-base-dev libgl-dev clang-format
    # test: GoogleTest for the class library's own tests
    googletest libgtest-dev
    # the Windows program: cross compiler, and Wine to test it
    g++-mingw-w64-x86-64-posix wine wine64
    # the Windows installer: built by wixl, read by msiinfo; the same
    # bytes each time, its clock set by faketime
    wixl msitools faketime
    # the Windows program and installer signed, and the signatures checked
    osslsigncode openssl
    # run: metric-compatible fonts for the window's design fonts
    fonts-liberation
    # test: fuzzing, a real X server with a window manager, real input, screenshots
    clang libclang-rt-14-dev
    xvfb xauth openbox xdotool xclip x11-utils imagemagick bc
    # benchmark: an X client watching for the first frame
    gcc libx11-dev libxdamage-dev
    # benchmark: reading the summary off the screen after the soak
    tesseract-ocr tesseract-ocr-eng
    # test: the installed files and the Debian package
    desktop-file-utils appstream dpkg-dev
    # test: the Debian package judged by Debian's own checks
    lintian devscripts
    # test: a real Wayland compositor without a screen, its input and screenshot tools
    sway wtype grim qt6-wayland libwayland-dev
    # the program for the web browser, and its test in headless Chromium
    emscripten chromium chromium-driver python3-selenium
    # the same in Safari's engine (WebKitGTK) and in Firefox, over WebDriver BiDi
    webkit2gtk-driver firefox-esr python3-websocket
    # branch coverage of the tests (scripts/coverage.sh)
    gcovr
    # test: reading the window through the accessibility bus
    dbus-daemon dbus-bin at-spi2-core python3-pyatspi gir1.2-atspi-2.0 orca
    # test: the release built twice under every variation Debian's reprotest
    # makes (file order through disorderfs, another user through sudo, a
    # locale that is not the first build's)
    reprotest disorderfs sudo locales
)

# The linter of the page's JavaScript comes from npm, so Node.js is needed:
# the machine's own if it has one, Debian's otherwise.
command -v npm >/dev/null || packages+=(nodejs npm)

sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y --no-install-recommends "${missing[@]}"
fi

# The second build of the reproducibility check runs as a user of its own,
# reads its folder through FUSE, and speaks Estonian, reprotest's other locale.
if ! getent passwd zorbix-reproducible >/dev/null; then
    $sudo adduser --quiet --system --group --no-create-home --home /nonexistent zorbix-reproducible
fi
# Containers may hand out /dev/fuse to root alone; Debian's kernel gives
# every user read and write, which FUSE needs for an unprivileged mount.
if [ -c /dev/fuse ] && [ "$(stat -c %a /dev/fuse)" != 666 ]; then
    $sudo chmod 0666 /dev/fuse
fi
if ! locale -a | grep -qx et_EE.utf8; then
    $sudo localedef -i et_EE -f UTF-8 et_EE.UTF-8
fi

# The npm packages, at the versions in package-lock.json: the linter, which
# only the tests need (a release is built with --no-lint).
[ "${1:-}" = "--no-lint" ] && exit 0
cd "$(dirname "$0")/.."
if [ ! -f node_modules/.package-lock.json ] || [ package-lock.json -nt node_modules/.package-lock.json ]; then
    npm ci --no-audit --no-fund
fi
