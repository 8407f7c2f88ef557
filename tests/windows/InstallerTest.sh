#!/usr/bin/env bash
# The Windows installer under Wine, as school IT uses it: validated, installed
# silently, the program started from its Start-menu entry, replaced by a newer
# version, and uninstalled silently with nothing of it left.
#   InstallerTest.sh INSTALLER.msi INSTALLER.wxs WindowProbe.exe PRODUCT-NAME MAKER
set -euo pipefail
msi="$1" wxs="$2" probe="$3" product="$4" maker="$5"
source "$(dirname "$0")/../support/desktop-session.sh"
# shellcheck disable=SC1091
source "$ZORBIX_WINE_SESSION/env"
# The installed program's processes in this test's Wine session: the same
# path runs in every other session on the machine.
installed_program() {
    for pid in $(pgrep -f 'Program Files.*pZorbix\.exe'); do
        tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX" && echo "$pid"
    done
    return 0
}
# The installed program never outlives the test, whatever happens.
trap 'kill $(installed_program) 2>/dev/null || true; stop_session' EXIT

uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
program_dir="$WINEPREFIX/drive_c/Program Files/$product"
installed() { wine reg query "$uninstall_key" /s 2>/dev/null | tr -d '\r' | grep -A30 "DisplayName    REG_SZ    $product\$" || true; }
shortcuts() { find "$WINEPREFIX/drive_c" -path '*Start Menu*' -name "$product.lnk"; }
value() { installed | sed -n "s/^ *$1 *REG_[A-Z_]* *//p" | head -n1; }

# Valid: wixl built it; its tables are readable and hold what it installs.
tables=$(msiinfo tables "$msi")
for table in File Component Shortcut Registry Icon Upgrade; do
    grep -qx "$table" <<<"$tables" || fail "no $table table"
done
msiinfo export "$msi" Shortcut | grep -q "$product" || fail "no Start-menu entry in the installer"

wine msiexec /i "Z:$msi" /qn || fail "the silent install failed"
[ -f "$program_dir/pZorbix.exe" ] || fail "no program under Program Files"
[ "$(shortcuts | wc -l)" -eq 1 ] || fail "no Start-menu entry"
[ "$(value Publisher)" = "$maker" ] && [ "$(value DisplayVersion)" = "$(msiinfo export "$msi" Property | sed -n 's/^ProductVersion\t//p' | tr -d '\r')" ] ||
    fail "registered as $(installed)"
echo "installed: $(value DisplayName) $(value DisplayVersion) by $(value Publisher); entry $(shortcuts | sed "s|$WINEPREFIX/||")"

# Started from where the Start-menu entry points: its window and first task.
wine start /unix "$(shortcuts)"
window=""
for _ in $(seq 300); do
    window=$(wine "$probe" "$(fact caption)" 2>/dev/null) || true
    /usr/bin/python3 -c '
import json, sys
w = json.loads(sys.argv[1])["window"]
edits = sorted((c for c in w["controls"] if c["class"] == "Edit"), key=lambda c: c["rect"][0])
a, b = int(edits[0]["text"]), int(edits[1]["text"])
sys.exit(0 if edits[2]["focused"] and 2 <= a <= 13 and 2 <= b <= 21 else 1)' "$window" 2>/dev/null && break
    window=""
    sleep 0.1
done
[ -n "$window" ] || fail "the installed program showed no window with a task"
[ -n "$(installed_program)" ] || fail "the installed program runs, but not as a process of this session"
echo "started from the Start menu: $(/usr/bin/python3 -c 'import json,sys; print(json.loads(sys.argv[1])["window"]["caption"])' "$window")"
window_id=$(xdotool search --onlyvisible --name "^$(fact caption)\$" | head -n1)
xdotool windowactivate --sync "$window_id"
xdotool key alt+F4
for _ in $(seq 100); do
    [ -n "$(installed_program)" ] || break
    sleep 0.1
done
[ -z "$(installed_program)" ] || fail "the installed program did not end"

# A newer version, with a product code of its own, replaces the installed one.
version=$(value DisplayVersion)
newer="${version%.*}.$((${version##*.} + 1))"
sed -e "s/Version=\"$version\"/Version=\"$newer\"/" -e 's/<Product Id="[^"]*"/<Product Id="*"/' "$wxs" \
    >"$(dirname "$wxs")/newer.wxs"
(cd "$(dirname "$wxs")" && wixl --arch x64 --output "$SESSION_DIR/newer.msi" newer.wxs 2>/dev/null && rm newer.wxs)
wine msiexec /i "Z:$SESSION_DIR/newer.msi" /qn || fail "the upgrade failed"
[ "$(installed | grep -c "DisplayName")" -eq 1 ] && [ "$(value DisplayVersion)" = "$newer" ] ||
    fail "after the upgrade: $(installed)"
echo "upgraded from $version to $newer"

wine msiexec /x "Z:$SESSION_DIR/newer.msi" /qn || fail "the silent uninstall failed"
[ ! -e "$program_dir" ] || fail "left in Program Files: $(ls -A "$program_dir")"
[ -z "$(shortcuts)" ] || fail "left in the Start menu: $(shortcuts)"
[ -z "$(installed)" ] || fail "still registered as installed"
echo "uninstalled: nothing left"
echo "PASS"
