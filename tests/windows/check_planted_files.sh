#!/bin/bash
# SPDX-License-Identifier: MIT
# check_planted_files.sh PROGRAM WINDOW_TESTS PLANTED_LIBRARY WINE OUTPUT_DIR:
# drinkcalc.exe reads and loads nothing that another user may have put where
# it could look. It is started from another drive, D: (a folder of the
# test's), in a wine prefix of its own, on an X server, with Qt's files
# planted in the folder of the prefix that the static Qt was built with
# (which the program names, and Windows takes on the current drive), in the
# program's folder, in the current one and where a planted qt.conf would
# point: Arabic texts as qtbase_ru.qm (but beside the program, where its own
# Russian one lies, as the packages put it), logging rules, qt.conf; and, in the
# program's folder and the current one, libraries of the names that Qt loads
# by name alone (qttestability, which QT_LOAD_TESTABILITY asks for, and
# uiautomationcore), each of which leaves a file beside itself once loaded.
# Up to its warning, wine's trace of the files it opens names none of them
# but the program's own qtbase_ru.qm, and, with QT_LOAD_TESTABILITY set, no
# library was loaded; the window tests' check that Qt's texts (the boxes'
# context menu) are Russian passes, started in the same way.
set -euo pipefail
program=$1 window_tests=$2 planted=$3 wine=$4 out=$5
fail() { echo "$1" >&2; exit 1; }
arabic=/usr/share/qt6/translations/qtbase_ar.qm
[ -f "$arabic" ] || fail "$arabic is missing: install Debian's qt6-translations-l10n"

rm -rf "$out"
drive=$out/d
mkdir -p "$drive/app"
cp "$program" "$drive/app/drinkcalc.exe"
cp "$window_tests" "$drive/app/window_tests.exe"
cp "$(dirname "$program")/qtbase_ru.qm" "$drive/app/"
# The prefix's desktop process takes the display of the program that starts
# it: the X server comes first.
# shellcheck source=tests/desktop/x_server.sh
source "$(dirname "$0")/../desktop/x_server.sh"
start_x_server "$out" 1024x600
export DRINKCALC_WINEPREFIX=$out/prefix
trap 'WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -k 2>/dev/null || true; stop_x_server' EXIT
"$wine" cmd /c exit
ln -s "$drive" "$DRINKCALC_WINEPREFIX/dosdevices/d:"

planted_files=()
plant_qt_files() {
  mkdir -p "$1/translations"
  if [ ! -e "$1/qtbase_ru.qm" ]; then
    cp "$arabic" "$1/qtbase_ru.qm"
    planted_files+=("$1/qtbase_ru.qm")
  fi
  cp "$arabic" "$1/translations/qtbase_ru.qm"
  printf '[Rules]\n*.debug=true\n' >"$1/qtlogging.ini"
  printf '[Paths]\nPrefix=D:/planted\n' >"$1/qt.conf"
  cp "$1/qt.conf" "$1/qt6.conf"
  planted_files+=("$1/translations/qtbase_ru.qm" "$1/qtlogging.ini" "$1/qt.conf" "$1/qt6.conf")
}
plant_libraries() {
  cp "$planted" "$1/qttestability.dll"
  cp "$planted" "$1/uiautomationcore.dll"
}
build_prefix=$(strings -a "$program" | sed -n 's/^qt_prfxpath=//p' | head -n 1)
[ -z "$build_prefix" ] || plant_qt_files "$drive$build_prefix"
for folder in "$drive/app" "$drive" "$drive/planted"; do
  plant_qt_files "$folder"
done
plant_libraries "$drive/app"
plant_libraries "$drive"

# The program's own windows appear only once it has read Qt's settings and
# texts and started the platform: the trace up to its warning holds them.
(cd "$drive" && QT_LOAD_TESTABILITY=1 WINEDEBUG=+file "$wine" 'D:\app\drinkcalc.exe' \
  2>"$out/program.trace" >/dev/null) &
pids+=($!)
wait_for_window "Предупреждение" >/dev/null
WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -k 2>/dev/null || true
loaded=$(find "$drive" -name '*.dll.loaded')
[ -z "$loaded" ] || fail "drinkcalc.exe loaded planted libraries: $loaded"

(cd "$drive" && "$wine" 'D:\app\window_tests.exe' \
  --gtest_filter=Window.BoxesContextMenuIsInRussian >"$out/window_tests.log" 2>&1) \
  || { cat "$out/window_tests.log" >&2; fail "Qt's texts are not Russian when planted ones lie about"; }
grep -q '^\[  PASSED  \] 1 test' "$out/window_tests.log" \
  || { cat "$out/window_tests.log" >&2; fail "the check of Qt's Russian texts did not run"; }

# The trace writes each name as a C string, its backslashes doubled.
sed 's/\\\\/\\/g' "$out/program.trace" >"$out/program.names"
grep -qiF 'D:\app\drinkcalc.exe' "$out/program.names" \
  || fail "wine's trace does not show the program started from D: ($out/program.trace)"
grep -qiF 'D:\app\qtbase_ru.qm' "$out/program.names" \
  || fail "drinkcalc.exe did not read Qt's Russian texts from its own folder"
opened=()
for file in "${planted_files[@]}"; do
  relative=${file#"$drive"}
  name="D:${relative//\//\\}"
  ! grep -qiF "$name" "$out/program.names" || opened+=("$name")
done
[ ${#opened[@]} -eq 0 ] || fail "drinkcalc.exe looked for planted files: ${opened[*]}"
echo "started from D: with ${#planted_files[@]} files and 4 libraries planted: none opened or loaded"
