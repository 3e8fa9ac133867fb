#!/bin/bash
# SPDX-License-Identifier: MIT
# check_styles.sh WINDOW_TESTS WINE OUTPUT_DIR: runs the window's tests of its
# look on Qt's windows platform under wine, on an X server of its own, as
# Windows 10 and as Windows 11 in its light and its dark colour scheme, each
# in a wine prefix of its own in OUTPUT_DIR: Qt takes the style of that
# Windows (windowsvista on 10, windows11 on 11), every control keeps its place
# and its caption fits, and every text of the window reads on its background.
# The tests' output stays in OUTPUT_DIR.
set -euo pipefail
tests=$1 wine=$2 out=$3
mkdir -p "$out"
# shellcheck source=tests/desktop/x_server.sh
source "$(dirname "$0")/../desktop/x_server.sh"
start_bare_x_server "$out" 1280x800
prefix=
# The prefix's processes outlive the programs; ending them ends them.
trap '{ [ -z "$prefix" ] || WINEPREFIX=$prefix wineserver -k 2>/dev/null || true; }; stop_x_server' EXIT

look='WindowStyle.*:Window.PlacesEveryControl*:Window.CaptionsFit*:Window.EveryTextReads*'
failures=0
for setting in "win10 light windowsvista" "win11 light windows11" "win11 dark windows11"; do
  read -r version scheme style <<<"$setting"
  prefix=$out/prefix-$version-$scheme
  export DRINKCALC_WINEPREFIX=$prefix
  light=1
  [ "$scheme" = light ] || light=0
  # The prefix is made on first use, then told which Windows it is and which
  # colours its programs take.
  "$wine" reg add 'HKCU\Software\Wine' /v Version /d "$version" /f >/dev/null
  "$wine" reg add 'HKCU\Software\Microsoft\Windows\CurrentVersion\Themes\Personalize' \
    /v AppsUseLightTheme /t REG_DWORD /d "$light" /f >/dev/null
  WINEPREFIX=$prefix wineserver -w
  log=$out/$version-$scheme.log
  if DRINKCALC_TEST_PLATFORM=windows DRINKCALC_EXPECTED_STYLE=$style \
    "$wine" "$tests" --gtest_filter="$look" >"$log" 2>&1; then
    echo "$version, $scheme: $style, every control in its place and every text readable"
  else
    cat "$log" >&2
    echo "FAILED: $version, $scheme (log: $log)" >&2
    failures=$((failures + 1))
  fi
  WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
  WINEPREFIX=$prefix wineserver -w
done
[ "$failures" -eq 0 ]
