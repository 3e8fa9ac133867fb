# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests that run the program on an X server: start_x_server
# LOG_DIR SIZE starts Xvfb (without resets, so that xrdb's settings stay) on a
# free display with the openbox window manager, exports DISPLAY, and stops
# both, and whatever else is in the array pids, when the script exits;
# start_bare_x_server LOG_DIR SIZE does the same without a window manager. The
# functions below find the windows on it.

start_bare_x_server() {
  local log=$1 size=$2 number
  export XDG_RUNTIME_DIR=${XDG_RUNTIME_DIR:-$(mktemp -d)}
  exec 3<> <(:)
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset >"$log/xvfb.log" 2>&1 &
  pids=($!)
  trap 'kill "${pids[@]}" 2>/dev/null || true' EXIT
  read -r -t 10 number <&3 || { echo "Xvfb did not start" >&2; exit 1; }
  export DISPLAY=":$number"
}

start_x_server() {
  start_bare_x_server "$@"
  openbox >/dev/null 2>&1 &
  pids+=($!)
}

# visible_window TITLE: the id of a visible window with this title, if any.
# Each window's name is compared, since wine's titles are not in the encoding
# that xdotool's search matches.
visible_window() {
  local id
  for id in $(xdotool search --onlyvisible --name . 2>/dev/null); do
    [ "$(xdotool getwindowname "$id" 2>/dev/null)" != "$1" ] || { echo "$id"; return 0; }
  done
}

# wait_for_window TITLE [SECONDS]: waits, 30 s unless given, for a visible
# window with this title and prints its id.
wait_for_window() {
  local window
  for _ in $(seq $((${2:-30} * 10))); do
    window=$(visible_window "$1") && [ -n "$window" ] && { echo "$window"; return 0; }
    sleep 0.1
  done
  echo "no window '$1' within ${2:-30} s" >&2
  return 1
}
