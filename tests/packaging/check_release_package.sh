#!/bin/sh
# SPDX-License-Identifier: MIT
# check_release_package.sh SOURCE_DIR: makes the release package twice with
# script/package, fails unless both runs give the same bytes, then fails on
# any tag that lintian reports and the package does not override with a
# reason.
set -eu
cd "$1"
first=$(script/package | tail -n 1)
second=$(script/package | tail -n 1)
if [ "$first" != "$second" ]; then
  printf 'two runs of script/package gave different packages:\n%s\n%s\n' "$first" "$second" >&2
  exit 1
fi
package=${first#*  }
lintian --pedantic --display-info --display-experimental --show-overrides \
  --fail-on error,warning,info,pedantic "$package"
echo "lintian: $package is clean"
