#!/bin/bash
# SPDX-License-Identifier: MIT
# check_release_package.sh SOURCE_DIR TREE: makes the release package twice
# with script/package in TREE, installing nothing, fails unless both runs give
# the same bytes, then fails on any tag that lintian reports and the package
# does not override with a reason.
set -euo pipefail
source_dir=$1 tree=$2

# package: runs script/package and prints its last line, the package's
# checksum and name. A failed run ends the test with its own output, not with
# whatever lintian makes of a package that is not there.
package() {
  local output status=0
  output=$("$source_dir/script/package" --no-bootstrap "$tree") || status=$?
  if [ "$status" -ne 0 ]; then
    printf '%s\n' "$output" >&2
    echo "script/package failed (exit $status)" >&2
    return 1
  fi
  tail -n 1 <<<"$output"
}

first=$(package)
second=$(package)
if [ "$first" != "$second" ]; then
  printf 'two runs of script/package gave different packages:\n%s\n%s\n' "$first" "$second" >&2
  exit 1
fi
package=${first#*  }
lintian --pedantic --display-info --display-experimental --show-overrides \
  --fail-on error,warning,info,pedantic "$package"
echo "lintian: $package is clean"
