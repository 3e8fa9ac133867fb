# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests that look at the window on an X server: start_x_server
# LOG_DIR SIZE starts Xvfb (without resets, so that xrdb's settings stay) on a
# free display with the openbox window manager, exports DISPLAY, and stops
# both, and whatever else is in the array pids, when the script exits.

start_x_server() {
  local log=$1 size=$2 number
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$log/xvfb.log" 2>&1 &
  pids=($!)
  trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
  read -r -t 10 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$number"
  openbox >/dev/null 2>&1 &
  pids+=($!)
}
