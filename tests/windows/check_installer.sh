#!/bin/bash
# SPDX-License-Identifier: MIT
# check_installer.sh BUILD_DIR PACKAGE_DIR WINE OUTPUT_DIR: checks the ZIP and
# the installer that cpack made in PACKAGE_DIR as a Windows user meets them.
# The ZIP holds the program, Qt's Russian texts and the other texts, each
# with Windows' line ends; the installer adds the notice of NSIS's code that
# it and its uninstaller are made of. The installer speaks Russian and
# offers to start the program on its last page, through the shell (as the
# script that cpack handed NSIS says: a silent install shows no page). It
# refuses a folder outside Program Files. Run silently (/S) under
# wine in a prefix of its own over an earlier release, one of the kind that
# named its Start-menu folder with its version, it leaves one folder,
# «Расчет выпивки», with the program's entry and the uninstaller's, the
# program and one entry in the programs list with this version; the
# uninstaller, run silently, takes them all away again.
set -euo pipefail
build=$1 packages=$2 wine=$3 out=$4
rm -rf "$out"
mkdir -p "$out"
fail() { echo "$1" >&2; exit 1; }

zip=$(ls "$packages"/drinkcalc-*-win64.zip)
installer=$(ls "$packages"/drinkcalc-*-win64.exe)
listing=$(unzip -Z1 "$zip")
for file in drinkcalc.exe qtbase_ru.qm LICENSE.txt README.txt QT-NOTICE.txt LGPL-3.0.txt GPL-3.0.txt \
  THIRD-PARTY-NOTICES.txt; do
  grep -q "/$file\$" <<<"$listing" || fail "the ZIP lacks $file"
done
# NSIS's code is the installer's alone, and so is its notice.
! grep -q '/NSIS-NOTICE\.txt$' <<<"$listing" || fail "the ZIP carries NSIS's notice"
# Every text keeps Windows' line ends: no line end without its carriage return.
while read -r file; do
  if unzip -p "$zip" "$file" | grep -q $'[^\r]$\|^$'; then
    fail "$file in the ZIP has a line end without a carriage return"
  fi
done < <(grep '\.txt$' <<<"$listing")

script=$packages/_CPack_Packages/win64/NSIS/project.nsi
languages=$(grep -o '^ *!insertmacro MUI_LANGUAGE "[A-Za-z]*"' "$script" | grep -o '"[A-Za-z]*"' | tr '\n' ' ')
[ "$languages" = '"Russian" ' ] || fail "the installer speaks $languages, not Russian alone"
# The last page's «Запустить» has the shell start the program, with the
# rights of the user logged in, not the installer's: only a real Windows
# tells rights apart, so this is read from the script.
part=$(sed -n 's/^ *!include \/CHARSET=UTF8 "\(.*installer\.nsh\)"$/\1/p' "$script")
[ -n "$part" ] && grep -q "^!define MUI_FINISHPAGE_RUN_FUNCTION StartProgramAsTheUser" "$part" \
  && grep -qF "Exec '\"\$WINDIR\\explorer.exe\" \"\$INSTDIR\\drinkcalc.exe\"'" "$part" \
  || fail "the installer's last page does not offer to start drinkcalc.exe through the shell"

# An earlier release: this one, made again under the earlier version and
# with the version in its Start-menu folder's name.
earlier_version=0.9.0.0
earlier_folder="Расчет выпивки $earlier_version"
"$(dirname "$0")/../../script/lib/cpack" "$out/earlier" -G NSIS --config "$build/CPackConfig.cmake" \
  -D CPACK_PACKAGE_VERSION=$earlier_version -D "CPACK_NSIS_PACKAGE_NAME=$earlier_folder" \
  -D CPACK_PACKAGE_FILE_NAME=drinkcalc-earlier >"$out/earlier.log" 2>&1 \
  || { cat "$out/earlier.log" >&2; exit 1; }

export DRINKCALC_WINEPREFIX=$out/prefix
run() { "$wine" "$@"; WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -w; }
folder="$DRINKCALC_WINEPREFIX/drive_c/Program Files/drinkcalc"
# The Start-menu folders that hold the program's entry, one a line.
menu_folders() {
  find "$DRINKCALC_WINEPREFIX/drive_c" -name 'Расчет выпивки.lnk' -printf '%h\n'
}
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
version() {
  "$wine" reg query "$uninstall_key\\drinkcalc" /v DisplayVersion 2>/dev/null \
    | sed -n 's/.*REG_SZ[[:space:]]*//p' | tr -d '\r' || true
}
# The entries in the programs list whose uninstaller is the program's.
listed() { "$wine" reg query "$uninstall_key" /s 2>/dev/null | grep -c 'drinkcalc\\Uninstall.exe' || true; }

run "$out/earlier/drinkcalc-earlier.exe" /S
[ "$(version)" = "$earlier_version" ] || fail "the earlier release did not install: version '$(version)'"
[ "$(basename "$(menu_folders)")" = "$earlier_folder" ] \
  || fail "the earlier release made no Start-menu folder «$earlier_folder»: $(menu_folders)"

# Only a folder inside Program Files, which administrators alone may change,
# is taken, also as /D gives it; one refused leaves the earlier release be.
for outside in drinkcalc users/Public/drinkcalc; do
  status=0
  "$wine" "$installer" /S "/D=C:\\${outside//\//\\}" || status=$?
  WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -w
  [ "$status" -ne 0 ] || fail "the installer took C:/$outside, a folder outside Program Files"
  [ ! -e "$DRINKCALC_WINEPREFIX/drive_c/$outside" ] || fail "the installer made C:/$outside"
  [ "$(version)" = "$earlier_version" ] || fail "refusing C:/$outside, the installer took the earlier release away"
done

run "$installer" /S
for file in drinkcalc.exe Uninstall.exe qtbase_ru.qm README.txt QT-NOTICE.txt THIRD-PARTY-NOTICES.txt \
  NSIS-NOTICE.txt; do
  [ -f "$folder/$file" ] || fail "the installer did not put $file in $folder"
done
menu=$(menu_folders)
[ "$(wc -l <<<"$menu")" -eq 1 ] && [ "$(basename "$menu")" = "Расчет выпивки" ] \
  || fail "the Start menu holds the program in other folders than «Расчет выпивки» alone: $menu"
[ -f "$menu/Удалить «Расчет выпивки».lnk" ] || fail "no «Удалить «Расчет выпивки»» in $menu"
[ "$(ls "$menu" | wc -l)" -eq 2 ] || fail "the Start-menu folder holds more than two entries: $(ls "$menu")"
installed=$(version)
[ "$installed" = "$VERSION" ] || fail "listed as version '$installed', not $VERSION"
[ "$(listed)" -eq 1 ] || fail "the programs list has $(listed) entries of drinkcalc, not one"
echo "installed over $earlier_version: $folder, ${menu#"$DRINKCALC_WINEPREFIX/"}, version $installed"

run "C:\\Program Files\\drinkcalc\\Uninstall.exe" /S
for _ in $(seq 50); do
  [ -e "$folder/drinkcalc.exe" ] || [ -n "$(menu_folders)" ] || break
  sleep 0.2
done
[ ! -e "$folder/drinkcalc.exe" ] || fail "the uninstaller left drinkcalc.exe"
[ ! -e "$folder/Uninstall.exe" ] || fail "the uninstaller left itself"
[ ! -e "$folder/NSIS-NOTICE.txt" ] || fail "the uninstaller left NSIS's notice"
[ -z "$(menu_folders)" ] || fail "the uninstaller left the Start-menu entry"
[ ! -e "$menu" ] || fail "the uninstaller left the Start-menu folder"
[ "$(listed)" -eq 0 ] || fail "the uninstaller left the program listed"
echo "uninstalled: nothing left"
