#!/bin/bash
# SPDX-License-Identifier: MIT
# check_release_package.sh SOURCE_DIR TREE: makes the release package twice
# with script/package in TREE, installing nothing, and once more from a copy
# of the sources in a folder named as people name theirs (Cyrillic, a space,
# a quote, brackets, a $ and an &); fails unless all three runs give the same
# bytes, then fails on any tag that lintian reports and the package does not
# override with a reason.
set -euo pipefail
source_dir=$1 tree=$2
# One date for all three, as script/package would take it.
if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
  SOURCE_DATE_EPOCH=$(git -C "$source_dir" log -1 --format=%ct 2>/dev/null \
    || stat -c %Y "$source_dir/CMakeLists.txt")
fi
export SOURCE_DATE_EPOCH

# package [SOURCE_DIR TREE]: runs script/package and prints its last line, the
# package's checksum and name. A failed run ends the test with its own
# output, not with whatever lintian makes of a package that is not there.
package() {
  local output status=0
  output=$("${1:-$source_dir}/script/package" --no-bootstrap "${2:-$tree}") || status=$?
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

# The files of the working tree, as git sees them, built in a tree that lies
# where TREE lies in the sources: the program's debug information names the
# tree's files relative to the sources.
copy="$tree/Мои проекты/it's [a] \$x & y/drinkcalc"
rm -rf "$tree/Мои проекты"
mkdir -p "$copy"
git -C "$source_dir" ls-files -z --cached --others --exclude-standard \
  | tar -C "$source_dir" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$copy" -xf -
where=$(realpath -m --relative-to="$source_dir" "$tree")
if [[ $where == ../* ]]; then
  echo "not made from another folder: $tree lies outside the sources, whose folder its package names"
else
  elsewhere=$(package "$copy" "$copy/$where")
  if [ "${elsewhere%%  *}" != "${first%%  *}" ]; then
    printf 'the package made from another folder differs:\n%s\n%s\n' "$first" "$elsewhere" >&2
    exit 1
  fi
  echo "the package made from $copy is the same"
fi
lintian --pedantic --display-info --display-experimental --show-overrides \
  --fail-on error,warning,info,pedantic "$package"
echo "lintian: $package is clean"
