#!/bin/bash
# SPDX-License-Identifier: MIT
# check_screen_reader.sh PROGRAM QT_VERSION OUTPUT_DIR: starts PROGRAM on an X
# server of its own (Xvfb) under a window manager, in a D-Bus session whose
# accessibility bus says a screen reader is on, as Orca's would; closes the
# start-up warning, and runs screen_reader.py, which types into the window
# and reads what the bus tells. The program's output stays in OUTPUT_DIR.
set -euo pipefail
program=$1 qt_version=$2 out=$3
here=$(dirname "$0")
mkdir -p "$out"
if [ -z "${DBUS_SESSION_BUS_ADDRESS:-}" ] || [ -z "${IN_OWN_SESSION:-}" ]; then
  # A session bus of its own, whose accessibility bus goes with it.
  exec env IN_OWN_SESSION=1 dbus-run-session -- "$0" "$@"
fi
if ! /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null; then
  # The tests' code for a skip, as with_tools.sh gives it.
  echo "skipped, missing: AT-SPI for Python (Debian's python3-gi and gir1.2-atspi-2.0)" >&2
  exit 77
fi
# shellcheck source=tests/desktop/x_server.sh
source "$here/x_server.sh"
start_x_server "$out" 1280x800

dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
  org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
  string:ScreenReaderEnabled variant:boolean:true >/dev/null
"$program" >"$out/program.log" 2>&1 &
pids+=($!)
# On a busy machine the program, the first on a new accessibility bus, has
# taken more than ten seconds to come up.
warning=$(wait_for_window "Предупреждение")
# The window first, then the key: a key sent to a window that closes on it
# leaves its release unsent, and the key repeating.
xdotool windowactivate --sync "$warning"
xdotool key Return
window=$(wait_for_window "Программа для расчета необходимого обьема выпивки")
xdotool windowactivate --sync "$window"
/usr/bin/python3 "$here/screen_reader.py" "$qt_version"
