# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced, after script/lib/debian.sh, by the scripts that drive Debian's
# chromium from node: script/web, script/web-bench, script/web-screenshot.

# npm_install_pinned FROM TO: the packages that FROM's package.json and
# package-lock.json pin, into TO/node_modules, without their install scripts,
# so that nothing downloads a browser. npm runs on this machine, whose network
# settings it takes.
npm_install_pinned() {
  if ! command -v node >/dev/null || ! command -v npm >/dev/null; then
    script/bootstrap nodejs npm || exit 1
  fi
  rm -rf "$2" && mkdir -p "$2" && cp "$1/package.json" "$1/package-lock.json" "$2/" \
    && (cd "$2" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
}

# with_chromium COMMAND...: runs the command with node and Debian's chromium
# installed, DRINKCALC_CHROMIUM naming the browser; on Debian 12 in the
# Debian 13 environment, where script/web tests the page.
with_chromium() {
  if [ "$(debian_codename)" = bookworm ]; then
    script/in-debian-13 --packages "nodejs chromium" bash -c \
      'DRINKCALC_CHROMIUM=$(command -v chromium) exec "$@"' bash "$@"
  else
    script/bootstrap nodejs chromium
    DRINKCALC_CHROMIUM=$(command -v chromium) "$@"
  fi
}
