# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that look at the window on an X server: start_x_server
# LOG_DIR SIZE starts Xvfb (without resets, so that xrdb's settings stay) on a
# free display with the openbox window manager, exports DISPLAY, and, when the
# script exits, stop_x_server stops both and whatever else is in the array
# pids and removes the server's temporary folder; start_bare_x_server LOG_DIR
# SIZE does the same without a window manager. A script that sets an EXIT
# trap of its own calls stop_x_server from it. The functions below find the
# windows on the server and take their pictures.

start_bare_x_server() {
  local log=$1 size=$2 number=
  x_server_folder=$(mktemp -d)
  pids=()
  trap stop_x_server EXIT
  # Qt wants a runtime folder of the user's; a desktop session would make one.
  if [ -z "${XDG_RUNTIME_DIR:-}" ]; then
    export XDG_RUNTIME_DIR=$x_server_folder/runtime
    mkdir -m 700 "$XDG_RUNTIME_DIR"
  fi
  # Xvfb chooses a free display itself and writes its number, a line, once it
  # takes connections; a number of our own could be another server's. The
  # file is there, empty, before the server's shell opens it.
  : >"$x_server_folder/display"
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset \
    3>"$x_server_folder/display" >"$log/xvfb.log" 2>&1 &
  pids=($!)
  for _ in $(seq 100); do
    read -r number <"$x_server_folder/display" && break
    number=
    kill -0 "${pids[0]}" 2>/dev/null || break
    sleep 0.1
  done
  if [ -z "$number" ]; then
    echo "Xvfb did not start; its log, $log/xvfb.log:" >&2
    cat "$log/xvfb.log" >&2
    exit 1
  fi
  export DISPLAY=":$number"
}

start_x_server() {
  local log=$1
  start_bare_x_server "$@"
  openbox >"$log/openbox.log" 2>&1 &
  pids+=($!)
  # A window mapped before the manager runs gets neither its frame nor its
  # place; the manager announces itself on the root window.
  for _ in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && return 0
    sleep 0.1
  done
  echo "openbox did not take the display within 10 s; its log, $log/openbox.log:" >&2
  cat "$log/openbox.log" >&2
  exit 1
}

stop_x_server() {
  if [ ${#pids[@]} -gt 0 ]; then
    kill "${pids[@]}" 2>/dev/null || true
    wait "${pids[@]}" 2>/dev/null || true
  fi
  rm -rf "$x_server_folder"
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

# screenshot WINDOW FILE [IMPORT_OPTION...]: saves a picture of the window,
# with the options (-frame: with the manager's frame), once it is drawn,
# waiting up to 10 s. Until Qt or wine first paints the window, it is all the
# one colour of what lies below it: it is drawn when it has more than one, and
# settled when two pictures in a row agree, pixel for pixel.
screenshot() {
  local window=$1 file=$2 colours signature previous=
  shift 2
  for _ in $(seq 100); do
    if import -window "$window" "$x_server_folder/inside.png" 2>/dev/null \
      && colours=$(identify -format %k "$x_server_folder/inside.png" 2>/dev/null) \
      && [ "$colours" -gt 1 ] \
      && import "$@" -window "$window" "$file" 2>/dev/null \
      && signature=$(identify -format %# "$file" 2>/dev/null); then
      [ "$signature" != "$previous" ] || return 0
      previous=$signature
    fi
    sleep 0.1
  done
  echo "the window $window was not drawn within 10 s" >&2
  return 1
}
