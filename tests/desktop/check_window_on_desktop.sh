#!/bin/bash
# SPDX-License-Identifier: MIT
# check_window_on_desktop.sh PROGRAM WINDOW_COLOURS DESKTOP_ENTRY OUTPUT_DIR:
# starts PROGRAM
# on an X server of its own (Xvfb) under a window manager, as a user would see
# it, closes the start-up warning and checks a screenshot of the window:
#  - under GNOME's dark theme (Qt's gtk3 platform theme, Adwaita:dark), the
#    captions and tips read dark on the form's grey and the boxes stay light;
#  - at 144 dpi with Qt's high-DPI scaling off, the client area is 810 pixels
#    wide and the captions still read;
#  - the window's WM_CLASS is the desktop entry's StartupWMClass, so that a
#    dock ties the window to its menu entry.
# The screenshots stay in OUTPUT_DIR.
set -euo pipefail
program=$1 colours=$2 entry=$3 out=$4
mkdir -p "$out"
# shellcheck source=tests/desktop/x_server.sh
source "$(dirname "$0")/x_server.sh"
start_x_server "$out" 1280x800

# look NAME SCALE [VARIABLE=VALUE...]: starts the program with the variables
# set, closes the warning, and checks the window's screenshot at SCALE.
look() {
  local name=$1 scale=$2 warning window status=0
  shift 2
  env "$@" "$program" >"$out/$name.log" 2>&1 &
  local app=$!
  warning=$(wait_for_window "Предупреждение" 10)
  xdotool windowactivate --sync "$warning" key Return
  window=$(wait_for_window "Программа для расчета необходимого обьема выпивки" 10)
  screenshot "$window" "$out/$name.png"
  echo "== $name"
  xdotool getwindowgeometry "$window" | sed -n 's/^ *Geometry: /window /p'
  "$colours" "$out/$name.png" "$scale" || status=$?
  xprop -id "$window" WM_CLASS >"$out/$name.wm_class"
  kill "$app" 2>/dev/null || true
  wait "$app" 2>/dev/null || true
  return $status
}

look dark-theme 1 QT_QPA_PLATFORMTHEME=gtk3 GTK_THEME=Adwaita:dark

echo "Xft.dpi: 144" | xrdb -nocpp -merge
look dpi144-unscaled 1.5 QT_ENABLE_HIGHDPI_SCALING=0
width=$(identify -format %w "$out/dpi144-unscaled.png")
if [ "$width" -ne 810 ]; then
  echo "at 144 dpi without Qt's scaling the window is $width pixels wide, not 810" >&2
  exit 1
fi

class=$(sed -n 's/^StartupWMClass=//p' "$entry")
if ! grep -qF "\"$class\"" "$out/dark-theme.wm_class"; then
  echo "the window's $(cat "$out/dark-theme.wm_class") lacks the desktop entry's StartupWMClass '$class'" >&2
  exit 1
fi
