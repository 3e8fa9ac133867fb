#!/bin/bash
# SPDX-License-Identifier: MIT
# check_installer.sh BUILD_DIR WINE OUTPUT_DIR: makes the ZIP and the installer
# with cpack and checks them as a Windows user meets them: the ZIP holds the
# program and its texts; the installer, run silently (/S) under wine in a
# prefix of its own, puts the program, the uninstaller and the Start-menu
# entry «Расчет выпивки» in place and lists the program with its version; the
# uninstaller, run silently, takes them all away again.
set -euo pipefail
build=$1 wine=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
cpack --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log" >&2; exit 1; }
zip=$(ls "$out"/drinkcalc-*-win64.zip)
installer=$(ls "$out"/drinkcalc-*-win64.exe)
listing=$(unzip -Z1 "$zip")
for file in drinkcalc.exe LICENSE.txt README.txt QT-NOTICE.txt Qt-LGPL-3.0.txt Qt-GPL-3.0.txt; do
  grep -q "/$file\$" <<<"$listing" || { echo "the ZIP lacks $file" >&2; exit 1; }
done

export DRINKCALC_WINEPREFIX=$out/prefix
run() { "$wine" "$@"; WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -w; }
folder="$DRINKCALC_WINEPREFIX/drive_c/Program Files/drinkcalc"
entry() { find "$DRINKCALC_WINEPREFIX/drive_c" -name 'Расчет выпивки.lnk' -print -quit; }
version() {
  "$wine" reg query 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\drinkcalc' \
    /v DisplayVersion 2>/dev/null | sed -n 's/.*REG_SZ[[:space:]]*//p' | tr -d '\r' || true
}

run "$installer" /S
for file in drinkcalc.exe Uninstall.exe README.txt QT-NOTICE.txt; do
  [ -f "$folder/$file" ] || { echo "the installer did not put $file in $folder" >&2; exit 1; }
done
[ -n "$(entry)" ] || { echo "the installer made no Start-menu entry «Расчет выпивки»" >&2; exit 1; }
installed=$(version)
[ "$installed" = "$VERSION" ] || { echo "listed as version '$installed', not $VERSION" >&2; exit 1; }
echo "installed: $folder, $(entry | sed "s|$DRINKCALC_WINEPREFIX/||"), version $installed"

run "C:\\Program Files\\drinkcalc\\Uninstall.exe" /S
for _ in $(seq 50); do
  [ -e "$folder/drinkcalc.exe" ] || [ -n "$(entry)" ] || break
  sleep 0.2
done
[ ! -e "$folder/drinkcalc.exe" ] || { echo "the uninstaller left drinkcalc.exe" >&2; exit 1; }
[ ! -e "$folder/Uninstall.exe" ] || { echo "the uninstaller left itself" >&2; exit 1; }
[ -z "$(entry)" ] || { echo "the uninstaller left the Start-menu entry" >&2; exit 1; }
[ -z "$(version)" ] || { echo "the uninstaller left the program listed" >&2; exit 1; }
echo "uninstalled: nothing left"
