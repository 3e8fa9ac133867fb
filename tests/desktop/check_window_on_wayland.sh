#!/bin/bash
# SPDX-License-Identifier: MIT
# check_window_on_wayland.sh COMPOSITOR PROGRAM OUTPUT_DIR: starts PROGRAM on
# Wayland under a compositor of its own, closes the start-up warning, and
# does to the window what a user of that compositor would:
#  - weston, on an X server of its own (Xvfb), its keys typed by xdotool:
#    maximise and back (Super+Shift+M), full screen and back (Super+Shift+F);
#  - sway, headless, told by swaymsg: full screen and back, tiled and
#    floating again, and a size set; sway 1.7 refuses to run as root, so
#    under root it runs as the user nobody where that user can run it, and
#    the test is skipped where neither can.
# After each step the program is still running and the form, found on a
# screenshot by its grey (import on weston, grim on sway), is drawn as it was
# at first, in the top-left corner of the grey: maximised or full screen the
# grey is larger, the window the compositor's size; otherwise the window is
# its own size again. Last the compositor is killed: the program ends with
# status 1, and the one line on its standard error is its own. The
# screenshots and logs stay in OUTPUT_DIR.
set -euo pipefail
compositor=$1 program=$2 out=$3/$1
here=$(dirname "$0")
rm -rf "$out"
mkdir -p "$out"

grey='#E0E0E0'  # the form's, window/client_palette.cpp
title='Программа для расчета необходимого обьема выпивки'
# Pixels of the form that may differ between two pictures: the text cursor
# that blinks in the first box.
cursor_pixels=64

# shellcheck source=tests/desktop/x_server.sh
source "$here/x_server.sh"
# The sockets stand in a folder of the run's own, removed after it: a
# socket's path holds at most 107 bytes, which a deep clone or one named in
# Cyrillic passes; and sway's user may not reach the build tree (a clone in
# root's home). The runtime folder is the program's and weston's.
make_sockets_folder() {
  sockets=$(mktemp -d)
  chmod 755 "$sockets"
  runtime=$sockets/runtime
  mkdir -m 700 "$runtime"
}
failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

wait_for_socket() {
  for _ in $(seq 100); do
    [ -S "$1" ] && return 0
    kill -0 "$compositor_pid" 2>/dev/null || break
    sleep 0.1
  done
  # sway 1.7 as root, where the user nobody cannot run it either (a chroot
  # whose root folder only root may enter).
  if grep -q 'Unable to drop root' "$out/$compositor.log"; then
    echo "skipped: sway refuses to run as root, and the user nobody cannot run programs here" >&2
    exit 77
  fi
  echo "$compositor did not start; its log:" >&2
  cat "$out/$compositor.log" >&2
  exit 1
}

start_weston() {
  start_bare_x_server "$out" 1024x640
  make_sockets_folder
  trap 'stop_x_server; rm -rf "$sockets"' EXIT
  cat >"$out/weston.ini" <<'EOF'
[shell]
background-color=0xff204060
panel-position=none
animation=none
startup-animation=none
focus-animation=none
[input-method]
path=
EOF
  XDG_RUNTIME_DIR=$runtime weston --backend=x11-backend.so --width=1024 --height=640 \
    --config="$out/weston.ini" --socket=wayland-test --idle-time=0 >"$out/weston.log" 2>&1 &
  compositor_pid=$!
  pids+=("$compositor_pid")
  wayland_display=$runtime/wayland-test
  wait_for_socket "$wayland_display"
  # The keys go where the pointer is: weston's window on the X server; in its
  # last corner weston draws next to nothing of the pointer over a window.
  xdotool mousemove 1023 639
  shoot() { import -window root "$1"; }
}

start_sway() {
  local as_user=() sway_runtime
  pids=()
  make_sockets_folder
  trap 'kill "${pids[@]}" 2>/dev/null || true; wait; rm -rf "$sockets"' EXIT
  sway_runtime=$sockets/sway-runtime
  mkdir -m 700 "$sway_runtime"
  if [ "$(id -u)" -eq 0 ] && setpriv --reuid=nobody --regid=nogroup --clear-groups true 2>/dev/null
  then
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    chown nobody "$sway_runtime"
  fi
  echo 'output HEADLESS-1 resolution 1024x640' >"$sockets/sway.config"
  "${as_user[@]}" env -i PATH="$PATH" XDG_RUNTIME_DIR="$sway_runtime" WLR_BACKENDS=headless \
    WLR_LIBINPUT_NO_DEVICES=1 WLR_RENDERER=pixman sway -c "$sockets/sway.config" \
    >"$out/sway.log" 2>&1 &
  compositor_pid=$!
  pids+=("$compositor_pid")
  wayland_display=$sway_runtime/wayland-1
  wait_for_socket "$wayland_display"
  for _ in $(seq 100); do
    ipc=$(find "$sway_runtime" -name 'sway-ipc.*.sock' | head -n 1)
    [ -n "$ipc" ] && break
    sleep 0.1
  done
  shoot() { WAYLAND_DISPLAY=$wayland_display XDG_RUNTIME_DIR=$runtime grim "$1"; }
}

# tell COMMAND: a sway command for the program's windows.
tell() { swaymsg -s "$ipc" "[app_id=org.drinkcalc.DrinkCalc] $1" >/dev/null; }

# form SCREENSHOT: the box of the form's grey on it, as "W H X Y", or
# nothing; the grey worn away by two pixels all round, so that the odd grey
# pixel of a smoothed letter in the title or the menu bar falls outside.
form() {
  local box
  box=$(convert "$1" -fill black +opaque "$grey" -fill white -opaque "$grey" \
    -bordercolor black -border 3 -morphology Erode Square:2 -format '%@' info: 2>/dev/null)
  [[ $box =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)$ ]] || return 0
  [ "${BASH_REMATCH[1]}" -gt 1 ] || return 0
  echo "${BASH_REMATCH[1]} ${BASH_REMATCH[2]} $((BASH_REMATCH[3] - 3)) $((BASH_REMATCH[4] - 3))"
}

# differing SCREENSHOT X Y: how many pixels of the form near X,Y differ, at
# the least, from the form as first drawn. Near: where the grey goes on to
# the right of the form, it also fills the row of the form's top line there.
differing() {
  local least=-1 pixels dx dy
  for dy in -1 0 1; do
    for dx in -1 0 1; do
      convert "$1" -crop "${own[0]}x${own[1]}+$(($2 + dx))+$(($3 + dy))" +repage "$out/crop.png"
      pixels=$(compare -metric AE "$out/form.png" "$out/crop.png" null: 2>&1 || true)
      [[ $pixels =~ ^[0-9]+$ ]] || continue
      [ "$least" -ge 0 ] && [ "$pixels" -ge "$least" ] || least=$pixels
    done
  done
  echo "$least"
}

# looks EXPECTED SCREENSHOT: whether the window there looks as EXPECTED,
# "own" (its own size) or "compositor's" (larger); the reason if not in $why.
looks() {
  local box pixels
  read -ra box <<<"$(form "$2")"
  if [ ${#box[@]} -ne 4 ]; then
    why="no form's grey on the screen"
    return 1
  fi
  why="the form's grey is ${box[0]}x${box[1]}, the form's own ${own[0]}x${own[1]}"
  case $1 in
    own) [ "${box[0]}" -eq "${own[0]}" ] && [ "${box[1]}" -eq "${own[1]}" ] || return 1 ;;
    compositor\'s) [ "${box[0]}" -gt "${own[0]}" ] && [ "${box[1]}" -gt "${own[1]}" ] || return 1 ;;
  esac
  pixels=$(differing "$2" "${box[2]}" "${box[3]}")
  why="$why; $pixels pixels of the form differ from the form as first drawn"
  [ "$pixels" -le "$cursor_pixels" ]
}

# step NAME EXPECTED ACTION...: does the action and waits up to a minute (a
# loaded machine) for the window to look as expected, and to stay so.
step() {
  local name=$1 expected=$2 shot
  shift 2
  "$@"
  shot=$out/$name.png
  for _ in $(seq 300); do
    sleep 0.2
    kill -0 "$app" 2>/dev/null || break
    shoot "$shot"
    looks "$expected" "$shot" || continue
    sleep 0.5
    shoot "$shot"
    if looks "$expected" "$shot"; then
      echo "== $name: the window $expected size, the form as drawn"
      return 0
    fi
  done
  if ! kill -0 "$app" 2>/dev/null; then
    fail "$name: the program ended; its standard error: $(cat "$out/program.err")"
    exit 1
  fi
  fail "$name: not the window's $expected size with the form as drawn: $why (see $shot)"
}

"start_$compositor"
env -u DISPLAY -u XDG_CURRENT_DESKTOP XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$wayland_display" \
  QT_QPA_PLATFORM=wayland "$program" >"$out/program.out" 2>"$out/program.err" &
app=$!
pids+=("$app")

# warning_shown: whether the start-up warning is up, the program's first
# window: on sway a window of its title; on weston, which tells nothing of
# its windows, anything drawn over the background and drawn whole, two
# pictures in a row alike.
warning_shown() {
  case $compositor in
    sway) swaymsg -s "$ipc" -t get_tree | grep -qF '"name": "Предупреждение"' ;;
    weston)
      shoot "$out/warning.png"
      local drawn
      drawn=$(convert "$out/warning.png" -fill black -opaque '#204060' -fill white +opaque black \
        -format '%[fx:int(mean*w*h)]' info:)
      [ "$drawn" -gt 1000 ] && [ "$(identify -format %# "$out/warning.png")" = "${warning_drawn:-}" ] \
        && return 0
      warning_drawn=$(identify -format %# "$out/warning.png")
      return 1
      ;;
  esac
}

# The warning, then the form as it is drawn at first, once its grey is there
# and two pictures in a row show it alike, but for the blinking cursor. Each
# waits up to a minute: the program may start slowly on a loaded machine.
for _ in $(seq 300); do
  warning_shown && break
  kill -0 "$app" 2>/dev/null || break
  sleep 0.2
done
warning_shown || { echo "no start-up warning within a minute (see $out/warning.png)" >&2; exit 1; }
case $compositor in
  weston) xdotool key Return ;;
  sway) swaymsg -s "$ipc" '[title="Предупреждение"] kill' >/dev/null ;;
esac
own=()
for _ in $(seq 300); do
  shoot "$out/start.png"
  read -ra own <<<"$(form "$out/start.png")"
  if [ ${#own[@]} -eq 4 ]; then
    convert "$out/start.png" -crop "${own[0]}x${own[1]}+${own[2]}+${own[3]}" +repage "$out/form.png"
    sleep 0.2
    shoot "$out/again.png"
    looks own "$out/again.png" && break
  fi
  own=()
  sleep 0.2
done
[ ${#own[@]} -eq 4 ] || { echo "no window '$title' within a minute (see $out/start.png)" >&2; exit 1; }
echo "== start: the form's grey ${own[0]}x${own[1]}"

case $compositor in
  weston)
    step maximised "compositor's" xdotool key super+shift+m
    step restored own xdotool key super+shift+m
    step full-screen "compositor's" xdotool key super+shift+f
    step windowed own xdotool key super+shift+f
    ;;
  sway)
    step full-screen "compositor's" tell 'fullscreen enable'
    step windowed own tell 'fullscreen disable'
    step tiled own tell 'floating disable'
    step floating own tell 'floating enable'
    step resized own tell 'resize set 1000 600'
    ;;
esac

# The compositor goes away.
kill "$compositor_pid"
for _ in $(seq 600); do
  kill -0 "$app" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$app" 2>/dev/null; then
  fail "the program still runs a minute after $compositor went away"
  kill -9 "$app"
fi
code=0
wait "$app" || code=$?
error=$(<"$out/program.err")
lost='^drinkcalc: прервалась связь с дисплеем Wayland «[^»]+»$'
[ "$code" -eq 1 ] || fail "with $compositor gone the program ended with status $code, not 1"
[[ $error =~ $lost ]] || fail "with $compositor gone the program wrote not only its one line: $error"
echo "== $compositor gone: status $code, $error"

[ "$failures" -eq 0 ] || { echo "$failures of the steps on $compositor failed" >&2; exit 1; }
echo "the window kept its form through all that $compositor did to it"
