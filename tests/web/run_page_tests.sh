#!/bin/sh
# SPDX-License-Identifier: MIT
# run_page_tests.sh NODE_MODULES CASES_TOOL SITE WORK TEST...: runs the page's
# tests (node's test runner) on the site in Debian's chromium, with what the
# page must show written by CASES_TOOL and the browser's files in WORK; skips
# them, naming the packages, while npm has not installed puppeteer-core and
# axe-core in NODE_MODULES.
set -eu
modules=$1 cases_tool=$2 site=$3 work=$4
shift 4
if [ ! -f "$modules/puppeteer-core/package.json" ] || [ ! -f "$modules/axe-core/axe.min.js" ]; then
  echo "skipped, missing: puppeteer-core and axe-core from npm in '$modules' (script/web installs them with npm ci)" >&2
  exit 77
fi
mkdir -p "$work"
node "$cases_tool" >"$work/cases.json"
DRINKCALC_CHROMIUM=$(command -v chromium)
export DRINKCALC_CHROMIUM DRINKCALC_CASES="$work/cases.json" DRINKCALC_NODE_MODULES="$modules" \
  DRINKCALC_SITE="$site" DRINKCALC_WORK="$work"
exec node --test "$@"
