#!/bin/bash
# SPDX-License-Identifier: MIT
# check_styles.sh WINDOW_TESTS WINE OUTPUT_DIR: runs the window's tests of its
# look on Qt's windows platform under wine, on an X server of its own, as
# Windows 10 and as Windows 11 in its light and its dark colour scheme, each at
# 100, 125, 150 and 200 % (96, 120, 144 and 192 dpi), in one wine prefix in
# OUTPUT_DIR told each setting in turn: Qt takes the style of that Windows
# (windowsvista on 10, windows11 on 11), every control keeps its place and its
# caption fits, every text of the window reads on its background, the boxes
# show their longest numbers whole, each control shows its focus, each tip
# only the words that fit its line, and the list opens and takes each level.
# The tests' output stays in OUTPUT_DIR.
set -euo pipefail
tests=$1 wine=$2 out=$3
mkdir -p "$out"
# shellcheck source=tests/desktop/x_server.sh
source "$(dirname "$0")/../desktop/x_server.sh"
start_bare_x_server "$out" 1280x800
export DRINKCALC_WINEPREFIX=$out/prefix
# The prefix's processes outlive the programs; ending them ends them.
trap 'WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -k 2>/dev/null || true; stop_x_server' EXIT

# Which Windows it is, which colours its programs take and at what DPI they
# draw; the prefix's processes are ended then, since its desktop keeps the
# DPI it started with.
setting() {
  local version=$1 light=$2 dpi=$3
  printf '%s\r\n' REGEDIT4 '' '[HKEY_CURRENT_USER\Software\Wine]' "\"Version\"=\"$version\"" '' \
    '[HKEY_CURRENT_USER\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize]' \
    "\"AppsUseLightTheme\"=dword:$(printf %08x "$light")" '' \
    '[HKEY_CURRENT_USER\Control Panel\Desktop]' "\"LogPixels\"=dword:$(printf %08x "$dpi")" \
    >"$out/setting.reg"
  local file=$out/setting.reg
  "$wine" regedit /S "Z:${file//\//\\}"
  WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -k 2>/dev/null || true
  WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -w
}

look='WindowStyle.*:Window.PlacesEveryControl*:Window.CaptionsFit*:Window.EveryTextReads*'
look+=':WindowLook.*'
failures=0
for windows in "win10 light windowsvista" "win11 light windows11" "win11 dark windows11"; do
  read -r version scheme style <<<"$windows"
  light=1
  [ "$scheme" = light ] || light=0
  for dpi in 96 120 144 192; do
    name="$version, $scheme, $((dpi * 100 / 96)) %"
    log=$out/$version-$scheme-$dpi.log
    setting "$version" "$light" "$dpi"
    if DRINKCALC_TEST_PLATFORM=windows DRINKCALC_EXPECTED_STYLE=$style DRINKCALC_EXPECTED_DPI=$dpi \
      "$wine" "$tests" --gtest_filter="$look" >"$log" 2>&1; then
      echo "$name: $style, every control in its place, readable, whole and marked with the focus"
    else
      cat "$log" >&2
      echo "FAILED: $name (log: $log)" >&2
      failures=$((failures + 1))
    fi
  done
done
[ "$failures" -eq 0 ]
