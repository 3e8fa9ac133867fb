#!/bin/bash
# SPDX-License-Identifier: MIT
# check_wine_prefix.sh SOURCE_DIR WORK: gives script/windows-wine, as
# DRINKCALC_WINEPREFIX, what it did not make: a folder with a file in it, and
# a file. Fails unless it refuses each, saying so, before wine runs, and
# leaves it as it was.
set -euo pipefail
source_dir=$1 work=$2
fail() { echo "$1" >&2; exit 1; }
rm -rf "$work"
mkdir -p "$work/folder"
echo kept >"$work/folder/file"
echo kept >"$work/file"
export DRINKCALC_CACHE=$work/cache
for prefix in "$work/folder" "$work/file"; do
  status=0
  DRINKCALC_WINEPREFIX=$prefix "$source_dir/script/windows-wine" cmd /c exit 2>"$work/refused.log" || status=$?
  [ "$status" -eq 1 ] || { cat "$work/refused.log" >&2; fail "$prefix: windows-wine exited $status, not 1"; }
  grep -qF "windows-wine: $prefix is not a wine prefix that drinkcalc made" "$work/refused.log" \
    || { cat "$work/refused.log" >&2; fail "$prefix: the refusal does not say why"; }
done
[ "$(ls -A "$work/folder")" = file ] || fail "the folder holds $(ls -A "$work/folder"), not its file alone"
[ "$(cat "$work/folder/file")" = kept ] || fail "the folder's file was changed"
[ "$(cat "$work/file")" = kept ] || fail "the file was not left as it was"
echo "windows-wine left alone what it did not make"
