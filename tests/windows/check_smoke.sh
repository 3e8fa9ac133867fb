#!/bin/bash
# SPDX-License-Identifier: MIT
# check_smoke.sh PROGRAM WINE OUTPUT_DIR: starts drinkcalc.exe under wine on
# an X server of its own (Xvfb) with a window manager, as a Windows user meets
# it: the warning comes first, alone; once it is closed, the window. Keeps
# screenshots of both in OUTPUT_DIR (warning.png, window.png).
set -euo pipefail
program=$1 wine=$2 out=$3
mkdir -p "$out"
export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}

exec 3<> <(:)
Xvfb -displayfd 3 -screen 0 1024x600x24 -nolisten tcp -noreset >"$out/xvfb.log" 2>&1 &
pids=($!)
trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
read -r -t 10 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$number"
openbox >/dev/null 2>&1 &
pids+=($!)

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
