#!/bin/bash
# SPDX-License-Identifier: MIT
# check_signing.sh BUILD_DIR WINE OUTPUT_DIR: signs as a releaser would, with
# a throwaway self-signed certificate made here: installs the build and makes
# its packages with DRINKCALC_SIGN_PKCS12 and DRINKCALC_SIGN_PASSWORD_FILE
# set, in OUTPUT_DIR, and fails unless osslsigncode verifies, against that
# certificate, the installed drinkcalc.exe, the one in the ZIP, the installer
# and the uninstaller that the installer writes (installed silently under
# wine, in a prefix of its own), and unless the password is in no output.
set -euo pipefail
build=$1 wine=$2 out=$3
rm -rf "$out"
mkdir -p "$out"
fail() { echo "$1" >&2; exit 1; }

openssl req -x509 -newkey rsa:2048 -nodes -keyout "$out/key.pem" -out "$out/certificate.pem" \
  -days 2 -subj "/CN=drinkcalc signing test" -addext extendedKeyUsage=codeSigning 2>/dev/null
password=$(openssl rand -hex 16)
printf '%s\n' "$password" >"$out/password"
openssl pkcs12 -export -inkey "$out/key.pem" -in "$out/certificate.pem" -out "$out/certificate.p12" \
  -passout "file:$out/password"
export DRINKCALC_SIGN_PKCS12=$out/certificate.p12 DRINKCALC_SIGN_PASSWORD_FILE=$out/password

cmake --install "$build" --prefix "$out/install" --strip >"$out/install.log" 2>&1 \
  || { cat "$out/install.log" >&2; fail "the signed install failed"; }
"$(dirname "$0")/../../script/lib/cpack" "$out/packages" --config "$build/CPackConfig.cmake" \
  >"$out/cpack.log" 2>&1 \
  || { cat "$out/cpack.log" >&2; fail "the signed packages were not made"; }

verify() {
  osslsigncode verify -CAfile "$out/certificate.pem" -in "$1" >"$out/verify.log" 2>&1 \
    || { cat "$out/verify.log" >&2; fail "$2 is not signed with the certificate"; }
  echo "signed: $2"
}
verify "$out/install/drinkcalc.exe" "the installed drinkcalc.exe"
unzip -p "$(ls "$out"/packages/drinkcalc-*-win64.zip)" '*/drinkcalc.exe' >"$out/from-zip.exe"
verify "$out/from-zip.exe" "drinkcalc.exe in the ZIP"
installer=$(ls "$out"/packages/drinkcalc-*-win64.exe)
verify "$installer" "the installer"

export DRINKCALC_WINEPREFIX=$out/prefix
trap 'WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -k 2>/dev/null || true' EXIT
"$wine" "$installer" /S >"$out/installer.log" 2>&1 \
  || { cat "$out/installer.log" >&2; fail "the signed installer did not install"; }
WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -w
folder="$DRINKCALC_WINEPREFIX/drive_c/Program Files/drinkcalc"
[ -f "$folder/Uninstall.exe" ] || fail "the installer wrote no $folder/Uninstall.exe"
verify "$folder/Uninstall.exe" "the uninstaller"
verify "$folder/drinkcalc.exe" "the program the installer put in"

if grep -rlF -- "$password" "$out"/*.log "$out/packages" 2>/dev/null | grep -q .; then
  fail "the password appears in: $(grep -rlF -- "$password" "$out"/*.log "$out/packages" | tr '\n' ' ')"
fi
echo "the password appears in no log and no package file"
