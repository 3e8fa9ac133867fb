#!/bin/bash
# SPDX-License-Identifier: MIT
# check_smoke.sh PROGRAM WINE OUTPUT_DIR: starts drinkcalc.exe under wine, in
# the prefix DRINKCALC_WINEPREFIX, on an X server of its own (Xvfb) with a
# window manager, as a Windows user meets it: the warning comes first, alone;
# once it is closed, the window. Keeps screenshots of both in OUTPUT_DIR
# (warning.png, window.png).
set -euo pipefail
program=$1 wine=$2 out=$3
: "${DRINKCALC_WINEPREFIX:?the prefix for the program}"
mkdir -p "$out"
# shellcheck source=tests/desktop/x_server.sh
source "$(dirname "$0")/../desktop/x_server.sh"
start_x_server "$out" 1024x600
# wine keeps the program apart from the processes started here; ending the
# prefix's processes ends it.
trap 'WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -k 2>/dev/null; kill "${pids[@]}" 2>/dev/null || true' EXIT

# Wine's titles are not in the encoding that xdotool's search matches, so
# each visible window's name is compared.
visible() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" != "$1" ] || { echo "$id"; return 0; }
  done
}
wait_for() {
  local window
  for _ in $(seq 300); do
    window=$(visible "$1") && [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  echo "no window '$1' within 30 s" >&2
  return 1
}
main_title="Программа для расчета необходимого обьема выпивки"

"$wine" "$program" >"$out/program.log" 2>&1 &
pids+=($!)
warning=$(wait_for "Предупреждение")
sleep 1
import -frame -window "$warning" "$out/warning.png"
if [ -n "$(visible "$main_title")" ]; then
  echo "the window is shown before the warning is closed" >&2
  exit 1
fi
xdotool windowactivate --sync "$warning" key Return
window=$(wait_for "$main_title")
sleep 1
import -frame -window "$window" "$out/window.png"
echo "warning, then the window: $(xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: //p')"
