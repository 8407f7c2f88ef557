#!/usr/bin/env bash
# The Windows program and installer signed with the certificate a build is
# given: a throwaway certificate authority and code-signing certificate,
# made here; a build signed with them, its password only in the
# environment; the signatures accepted by that authority, a changed byte
# refused; and the signed installer installed and uninstalled under Wine.
#   SigningTest.sh SOURCE-DIR TOOLCHAIN-FILE WindowProbe.exe PRODUCT-NAME MAKER
set -euo pipefail
source_dir="$1" toolchain="$2" probe="$3" product="$4" maker="$5"
tests="$(cd "$(dirname "$0")" && pwd)"
fail() { echo "FAIL: $*" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"

# The authority, and a code-signing certificate it issues, in a PKCS#12
# file under a password.
openssl req -x509 -newkey rsa:2048 -nodes -days 2 -subj "/CN=Zorbix Test CA" \
    -addext basicConstraints=critical,CA:TRUE -addext keyUsage=critical,keyCertSign \
    -keyout ca.key -out ca.pem 2>/dev/null
openssl req -newkey rsa:2048 -nodes -subj "/CN=Zorbix Test Signer" -keyout signer.key -out signer.csr 2>/dev/null
printf 'extendedKeyUsage=codeSigning\nkeyUsage=digitalSignature\n' >signer.ext
openssl x509 -req -in signer.csr -CA ca.pem -CAkey ca.key -CAcreateserial -days 2 -extfile signer.ext \
    -out signer.pem 2>/dev/null
export ZORBIX_SIGNING_PASSWORD="geheim-$RANDOM-$RANDOM"
openssl pkcs12 -export -inkey signer.key -in signer.pem -certfile ca.pem -out signer.p12 \
    -passout env:ZORBIX_SIGNING_PASSWORD

cmake -S "$source_dir" -B build -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_BUILD_TYPE=Release \
    -DZORBIX_TESTS=OFF -DZORBIX_SIGNING_CERTIFICATE="$work/signer.p12" >configure.log
cmake --build build --target msi -- -v >build.log 2>&1 || { cat build.log; fail "the signed build failed"; }
exe=build/src/program/pZorbix.exe
msi=$(ls build/packaging/windows/*.msi)
grep -q "signed pZorbix.exe" build.log || fail "pZorbix.exe was not signed"
grep -q "signed $(basename "$msi")" build.log || fail "the installer was not signed"
# The password: in no command line, log or cache.
if grep -rqF "$ZORBIX_SIGNING_PASSWORD" configure.log build.log build/CMakeCache.txt build/build.ninja \
    build/.ninja_log; then
    fail "the password was written down"
fi

verify() { osslsigncode verify -CAfile ca.pem -in "$1" >"$1.verify" 2>&1; }
verify "$exe" || { cat "$exe.verify"; fail "the signed program was refused"; }
verify "$msi" || { cat "$msi.verify"; fail "the signed installer was refused"; }
grep -q "$product" "$exe.verify" || fail "no description in the signature"
cp "$exe" changed.exe
printf '\x5a' | dd of=changed.exe bs=1 seek=4096 conv=notrunc status=none
if verify changed.exe; then
    fail "a program with one byte changed was accepted"
fi
echo "signed and verified: pZorbix.exe and $(basename "$msi"); a changed byte refused"

# The signed installer still installs, upgrades and uninstalls.
bash "$tests/InstallerTest.sh" "$work/$msi" "$work/build/packaging/windows/pZorbix.wxs" "$probe" \
    "$product" "$maker"
