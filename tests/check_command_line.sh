#!/bin/bash
# SPDX-License-Identifier: MIT
# check_command_line.sh PROGRAM VERSION RUSSIAN_MANUAL [LAUNCHER...]: runs the
# built program on the command lines of the table below, with no display, with
# an X server of its own (Xvfb), with one that is not there, with a Wayland
# compositor of its own (weston, headless), with a dead Wayland socket and
# with a bogus platform, and checks each exit code and what the program
# wrote; last, its X server goes away under the window. Every line the
# program writes of its own starts with "drinkcalc: ", so none of Qt's own
# reaches the user. With a LAUNCHER (wine for drinkcalc.exe), where there is
# always a desktop and no X11 or Wayland, the rows marked "linux" and the X
# server's going are left out. The options that --help lists are the
# Russian manual page's.
set -euo pipefail
program=$1 version=$2 manual=$3
shift 3
launcher=("$@")
nl=$'\n'

work=$(mktemp -d)
# shellcheck source=tests/desktop/x_server.sh
source "$(dirname "$0")/desktop/x_server.sh"
start_bare_x_server "$work" 640x480
x_display=$DISPLAY
if [ ${#launcher[@]} -gt 0 ]; then
  : "${DRINKCALC_WINEPREFIX:?the prefix for the program}"
  # The wine prefix's processes outlive the program; ending them ends it.
  trap 'WINEPREFIX=$DRINKCALC_WINEPREFIX wineserver -k 2>/dev/null || true; stop_x_server; rm -rf "$work"' EXIT
else
  trap 'stop_x_server; rm -rf "$work"' EXIT
fi
# No X server listens on this display, and no Wayland compositor on this
# socket in a runtime folder of the test's own.
dead_x_display=:65000
export XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"

# A compositor in that folder, named by its full path, which reaches it even
# where the program's environment names no runtime folder.
wayland_display=$XDG_RUNTIME_DIR/drinkcalc-wayland
if [ ${#launcher[@]} -eq 0 ]; then
  weston --backend=headless-backend.so --socket="${wayland_display##*/}" --idle-time=0 \
    >"$work/weston.log" 2>&1 &
  pids+=($!)
  for _ in $(seq 100); do
    [ -S "$wayland_display" ] && break
    sleep 0.1
  done
  [ -S "$wayland_display" ] || { echo "weston did not start; its log:" >&2; cat "$work/weston.log" >&2; exit 1; }
fi

failures=0

# A program that ends at once does so within this many seconds; wine takes
# its time, and sets up the prefix on its first run, here with the X server
# that the prefix's desktop is to keep.
seconds=3
if [ ${#launcher[@]} -gt 0 ]; then
  seconds=120
  DISPLAY=$x_display "${launcher[@]}" "$program" --version >/dev/null
fi

# run DISPLAYS STREAMS ARGUMENT...: the program in that setting, its exit code
# in $code ("runs" when it was still running after $seconds seconds), its
# standard output and error in $output and $error.
run() {
  local displays=${1%:no-runtime-dir} streams=$2
  local environment=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM -u XDG_SESSION_TYPE)
  # Qt's own runtime folder then goes into the test's temporary one.
  [ "$displays" = "$1" ] || environment+=(-u XDG_RUNTIME_DIR TMPDIR="$work")
  shift 2
  case $displays in
    none) ;;
    x) environment+=(DISPLAY="$x_display") ;;
    wayland) environment+=(WAYLAND_DISPLAY="$wayland_display") ;;
    dead-x) environment+=(DISPLAY="$dead_x_display") ;;
    dead-wayland) environment+=(WAYLAND_DISPLAY=drinkcalc-none) ;;
    bogus) environment+=(QT_QPA_PLATFORM=bogus) ;;
  esac
  local command=("${environment[@]}" timeout "$seconds" "${launcher[@]}" "$program" "$@")
  : >"$work/output"
  : >"$work/error"
  code=0
  case $streams in
    -) "${command[@]}" >"$work/output" 2>"$work/error" || code=$? ;;
    full-output) "${command[@]}" >/dev/full 2>"$work/error" || code=$? ;;
    closed-output) "${command[@]}" >&- 2>"$work/error" || code=$? ;;
    full-error) "${command[@]}" >"$work/output" 2>/dev/full || code=$? ;;
  esac
  [ "$code" != 124 ] || code=runs
  output=$(<"$work/output") error=$(<"$work/error")
}

fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# check WHERE DISPLAYS STREAMS CODE OUTPUT ERROR ARGUMENT...
#   WHERE     any, or linux for a Linux build only
#   DISPLAYS  none, x (DISPLAY names the private X server), dead-x (DISPLAY
#             names none), wayland (WAYLAND_DISPLAY names the private
#             compositor), dead-wayland (WAYLAND_DISPLAY names no socket),
#             bogus (QT_QPA_PLATFORM names no plugin); with ":no-runtime-dir"
#             after it, XDG_RUNTIME_DIR is not set
#   STREAMS   - (both read), full-output or closed-output (standard output
#             is /dev/full or closed), full-error (standard error is /dev/full)
#   CODE      the exit code, or runs
#   OUTPUT, ERROR  extended regular expressions that standard output and
#             standard error, their last new line taken off, must match; an
#             empty one wants nothing written
check() {
  local where=$1 displays=$2 streams=$3 code_wanted=$4 output_wanted=$5 error_wanted=$6
  shift 6
  [ "$where" = any ] || [ ${#launcher[@]} -eq 0 ] || return 0
  run "$displays" "$streams" "$@"
  local what
  what="[$displays $streams] drinkcalc $(printf '%q ' "$@" | cut -c 1-80)"
  [ "$code" = "$code_wanted" ] || fail "$what: exit code $code, not $code_wanted; error: $error"
  if [ -z "$output_wanted" ]; then
    [ -z "$output" ] || fail "$what: unexpected output: $output"
  elif ! [[ $output =~ $output_wanted ]]; then
    fail "$what: output '$output' does not match '$output_wanted'"
  fi
  if [ -z "$error_wanted" ]; then
    [ -z "$error" ] || fail "$what: unexpected error: $error"
  elif ! [[ $error =~ $error_wanted ]]; then
    fail "$what: error '$error' does not match '$error_wanted'"
  fi
  if [ "$code" != runs ] && grep -qv '^drinkcalc: ' <<<"$error"; then
    [ -z "$error" ] || fail "$what: a line not the program's own: $error"
  fi
}

usage_end='; список параметров: drinkcalc --help$'
no_display='^drinkcalc: программе нужен графический рабочий стол, а не заданы ни DISPLAY, ни WAYLAND_DISPLAY, ни параметр -display$'
offscreen_notices="^(This plugin does not support propagateSizeHints\(\)$nl?)*$"
long=$(printf '%*s' 20000 '' | tr ' ' x)

# --help and --version need no display; a value given to either is refused.
check any none - 0 "^drinkcalc $version$" '' --version
check any none - 0 "^drinkcalc $version$" '' -style fusion -v
check any none - 0 '^Использование: drinkcalc \[параметры\]' '' --help
check any none - 0 '^Использование: drinkcalc \[параметры\]' '' -reverse -help
check any none - 2 '' "^drinkcalc: лишнее значение в параметре «--help=x»$usage_end" --help=x
check any none - 2 '' "^drinkcalc: лишнее значение в параметре «-h=yes»$usage_end" -h=yes
check any none - 2 '' "^drinkcalc: лишнее значение в параметре «-v=1»$usage_end" -v=1
# What Qt leaves is judged, and named as it was written.
check any x - 2 '' "^drinkcalc: неизвестный параметр «---help»$usage_end" ---help
check any x - 2 '' "^drinkcalc: неизвестный параметр «-platform=offscreen»$usage_end" -platform=offscreen
check any x - 2 '' "^drinkcalc: неизвестный параметр «-display=:7»$usage_end" -display=:7
check any x - 2 '' "^drinkcalc: лишний аргумент «пиво-啤酒»$usage_end" пиво-啤酒
check any x - 2 '' "^drinkcalc: лишний аргумент «-x»$usage_end" -- -x
# Nothing typed reaches the terminal as it was typed.
check any x - 2 '' "^drinkcalc: неизвестный параметр «--a␛\[31mb␊c␍»$usage_end" $'--a\e[31mb\nc\r'
check any x - 2 '' "^drinkcalc: неизвестный параметр «--x{38}…»$usage_end" "--$long"
# Output that cannot be written is an error of its own. Under wine the
# launcher's filter of carriage returns writes standard output.
check linux none full-output 1 '' '^drinkcalc: ошибка записи: нет места на устройстве$' --help
check linux none closed-output 1 '' '^drinkcalc: ошибка записи: поток закрыт$' --version
check any x full-error 2 '' '' --no-such-option
# Qt's own options, as Qt spells them, start the window.
check linux x - runs '' '' -style fusion -reverse -icon none.png -title T -name n -nograb
check linux x - runs '' 'qttestability' -testability
check linux none - runs '' '' -display "$x_display"
check linux none - runs '' '' --display "$x_display"
check linux none - runs '' "$offscreen_notices" -platform offscreen
check linux none - runs '' "$offscreen_notices" --platform offscreen
check linux wayland - runs '' ''
# Where the environment names no runtime folder (a chroot, su, an
# autopkgtest), Qt makes one of its own in /tmp, and no note of it reaches the
# user.
check linux x:no-runtime-dir - runs '' ''
check linux wayland:no-runtime-dir - runs '' ''
check linux none:no-runtime-dir - runs '' "$offscreen_notices" -platform offscreen
# With no display in reach, or none that answers, one line says so.
check linux none - 1 '' "$no_display"
check linux none - 1 '' "$no_display" -platform=offscreen
check linux none - 1 '' "$no_display" --platform=offscreen
check linux none - 1 '' "$no_display" -platform
check linux dead-x - 1 '' "^drinkcalc: нет связи с дисплеем X11 «$dead_x_display»$"
check linux none - 1 '' "^drinkcalc: нет связи с дисплеем X11 «$dead_x_display»$" -display "$dead_x_display"
check linux dead-wayland - 1 '' "^drinkcalc: нет связи с дисплеем Wayland «drinkcalc-none»${nl}drinkcalc: нет дисплея X11: не заданы ни DISPLAY, ни параметр -display$"
check linux bogus - 1 '' '^drinkcalc: нет модуля платформы Qt «bogus»; есть: .*xcb'
check linux x - 1 '' '^drinkcalc: нет модуля платформы Qt «bo␛\[0mgus»; есть: .*xcb' -platform $'bo\e[0mgus'
check linux x - 1 '' '^drinkcalc: не назван ни один модуль платформы Qt$' -platform ''

# Each option that --help lists is described in the Russian manual page.
run none - --help
descriptions=$(sed -nE 's/^  -[a-z], --[a-z]+ +//p' <<<"$output")
[ "$(wc -l <<<"$descriptions")" -ge 2 ] || fail "--help lists no options: $output"
while IFS= read -r description; do
  grep -qxF -- "$description" "$manual" || fail "the Russian manual page lacks '$description'"
done <<<"$descriptions"

# The X server goes away under the window: one line of the program's own, and
# status 1. The last use of the server.
if [ ${#launcher[@]} -eq 0 ]; then
  DISPLAY=$x_display "$program" >"$work/output" 2>"$work/error" &
  app=$!
  export DISPLAY=$x_display
  warning=$(wait_for_window "Предупреждение" 10)
  xdotool windowfocus --sync "$warning" key Return
  wait_for_window "Программа для расчета необходимого обьема выпивки" 10 >/dev/null
  kill "${pids[0]}"
  code=0
  timeout 10 tail --pid="$app" -f /dev/null || kill -9 "$app"
  wait "$app" || code=$?
  error=$(<"$work/error")
  [ "$code" = 1 ] || fail "[X server gone] exit code $code, not 1; error: $error"
  [ "$error" = "drinkcalc: прервалась связь с дисплеем X11 «$x_display»" ] \
    || fail "[X server gone] error '$error', not the program's one line"
fi

[ "$failures" -eq 0 ] || { echo "$failures of the command lines failed" >&2; exit 1; }
echo "every command line gave the exit code and the message it should"
