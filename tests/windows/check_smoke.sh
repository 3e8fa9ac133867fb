#!/bin/bash
# SPDX-License-Identifier: MIT
# check_smoke.sh PROGRAM WINE OUTPUT_DIR: starts drinkcalc.exe under wine, in
# the prefix DRINKCALC_WINEPREFIX, on an X server of its own (Xvfb) with a
# window manager, as a Windows user meets it: the warning comes first, alone;
# once it is closed, the window, in a frame that can be neither resized nor
# maximised. Keeps screenshots of both in OUTPUT_DIR (warning.png,
# window.png).
set -euo pipefail
program=$1 wine=$2 out=$3
: "${DRINKCALC_WINEPREFIX:?the prefix for the program}"
mkdir -p "$out"
# shellcheck source=tests/desktop/x_server.sh
source "$(dirname "$0")/../desktop/x_server.sh"
start_x_server "$out" 1024x600
# wine keeps the program apart from the processes started here; ending the
# prefix's processes ends it.
trap 'WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -k 2>/dev/null || true; stop_x_server' EXIT

main_title="Программа для расчета необходимого обьема выпивки"

"$wine" "$program" >"$out/program.log" 2>&1 &
pids+=($!)
warning=$(wait_for_window "Предупреждение")
screenshot "$warning" "$out/warning.png" -frame
if [ -n "$(visible_window "$main_title")" ]; then
  echo "the window is shown before the warning is closed" >&2
  exit 1
fi
xdotool windowactivate --sync "$warning" key Return
window=$(wait_for_window "$main_title")
# Wine offers the window manager what the window's style allows, as the
# functions of _MOTIF_WM_HINTS (flag 1): resizing (2) only with a sizing
# border, maximising (16) only with the button; with 1 among the functions,
# they would list what is not allowed instead.
hints=$(xprop -id "$window" _MOTIF_WM_HINTS | sed -n 's/.* = //p')
IFS=', ' read -r flags functions _ <<<"$hints"
if (( !(flags & 1) || (functions & (1 | 2 | 16)) )); then
  echo "the window's frame can be resized or maximised: _MOTIF_WM_HINTS $hints" >&2
  exit 1
fi
screenshot "$window" "$out/window.png" -frame
echo "warning, then the window: $(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')"
