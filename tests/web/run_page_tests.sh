#!/bin/bash
# SPDX-License-Identifier: MIT
# run_page_tests.sh [--screen-reader] ENGINE NODE_MODULES CASES_TOOL SITE WORK TEST...:
# runs the page's tests (node's test runner) on the site in the browser of
# ENGINE (chromium, firefox or webkit) from Debian's packages, with what the
# page must show written by CASES_TOOL and the browsers' files in WORK.
# WebKit runs on an X server of its own (Xvfb); with --screen-reader every
# engine does, in a D-Bus session of its own whose accessibility bus says a
# screen reader is on, as Orca's would. Skips them, naming what is missing:
# puppeteer-core and axe-core in NODE_MODULES, or a package of the engine.
set -euo pipefail
here=$(dirname "$0")
screen_reader=
if [ "$1" = --screen-reader ]; then
  screen_reader=yes
  shift
fi
engine=$1 modules=$2 cases_tool=$3 site=$4 work=$5
shift 5

missing=()
need() {
  [ -e "$1" ] || missing+=("$2")
}
need "$modules/puppeteer-core/package.json" "puppeteer-core from npm in '$modules' (script/web installs it with npm ci)"
need "$modules/axe-core/axe.min.js" "axe-core from npm in '$modules' (script/web installs it with npm ci)"
tool() {
  command -v "$1" 2>/dev/null || echo "/nonexistent/$1"
}
case $engine in
  chromium)
    export DRINKCALC_CHROMIUM
    DRINKCALC_CHROMIUM=$(tool chromium)
    need "$DRINKCALC_CHROMIUM" "chromium (Debian's chromium)"
    ;;
  firefox)
    export DRINKCALC_FIREFOX
    DRINKCALC_FIREFOX=$(tool firefox-esr)
    need "$DRINKCALC_FIREFOX" "firefox-esr (Debian's firefox-esr)"
    # Without it, JavaScript's Intl in Firefox knows no Russian.
    need /usr/lib/firefox-esr/browser/extensions/langpack-ru@firefox-esr.mozilla.org.xpi \
      "Firefox's Russian (Debian's firefox-esr-l10n-ru)"
    ;;
  webkit)
    export DRINKCALC_MINIBROWSER=/nonexistent/MiniBrowser
    for browser in /usr/lib/*/webkit2gtk-4.1/MiniBrowser; do
      DRINKCALC_MINIBROWSER=$browser
    done
    need "$DRINKCALC_MINIBROWSER" "WebKitGTK's MiniBrowser (Debian's libwebkit2gtk-4.1-0)"
    need "$(tool WebKitWebDriver)" "WebKitWebDriver (Debian's webkitgtk-webdriver)"
    # WebKit takes its language from the C library's locale.
    known=$(locale -a 2>/dev/null || true)
    grep -qix 'ru_RU\.utf-\?8' <<<"$known" || missing+=("the locale ru_RU.UTF-8 (Debian's locales-all)")
    ;;
  *)
    echo "run_page_tests.sh: no engine $engine" >&2
    exit 2
    ;;
esac
if [ "$engine" = webkit ] || [ -n "$screen_reader" ]; then
  need "$(tool Xvfb)" "Xvfb (Debian's xvfb)"
fi
if [ -n "$screen_reader" ]; then
  need "$(tool dbus-run-session)" "dbus-run-session (Debian's dbus-daemon)"
  need "$(tool dbus-send)" "dbus-send (Debian's dbus-bin)"
  need /usr/libexec/at-spi-bus-launcher "the accessibility bus (Debian's at-spi2-core)"
  /usr/bin/python3 -c 'import gi; gi.require_version("Atspi", "2.0")' 2>/dev/null \
    || missing+=("AT-SPI for Python (Debian's python3-gi and gir1.2-atspi-2.0)")
fi
if [ ${#missing[@]} -gt 0 ]; then
  # The tests' code for a skip, as with_tools.sh gives it.
  printf -v named '%s, ' "${missing[@]}"
  echo "skipped, missing: ${named%, }" >&2
  exit 77
fi

if [ -n "$screen_reader" ] && [ -z "${IN_OWN_SESSION:-}" ]; then
  # The session's bus, the accessibility bus it starts and the browsers all
  # take their sockets from one runtime folder of the run's own, short
  # enough for a socket's path.
  runtime=$(mktemp -d)
  trap 'rm -rf "$runtime"' EXIT
  status=0
  XDG_RUNTIME_DIR=$runtime IN_OWN_SESSION=1 dbus-run-session -- "$0" --screen-reader "$engine" "$modules" \
    "$cases_tool" "$site" "$work" "$@" || status=$?
  exit "$status"
fi
mkdir -p "$work"
if [ "$engine" = webkit ] || [ -n "$screen_reader" ]; then
  # shellcheck source=tests/desktop/x_server.sh
  source "$here/../desktop/x_server.sh"
  start_bare_x_server "$work" 1280x1024
fi
if [ -n "$screen_reader" ]; then
  dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
    org.freedesktop.DBus.Properties.Set string:org.a11y.Status \
    string:ScreenReaderEnabled variant:boolean:true >/dev/null
fi
node "$cases_tool" >"$work/cases.json"
export DRINKCALC_ENGINE="$engine" DRINKCALC_CASES="$work/cases.json" DRINKCALC_NODE_MODULES="$modules" \
  DRINKCALC_SITE="$site" DRINKCALC_WORK="$work"
node --test "$@"
