#!/bin/bash
# SPDX-License-Identifier: MIT
# check_made_from.sh SOURCE_DIR WORK: fails unless write_made_from, by which
# script/windows and script/web tell script/release what their output was
# made of, records a clone's commit and whether its tree had changes, and
# removes an earlier record, saying nothing on standard error, where it cannot
# vouch for the tree: a folder that is no clone, or a machine without git.
set -euo pipefail
source_dir=$1 work=$2
fail() { echo "$1" >&2; exit 1; }
# shellcheck source=script/lib/made_from.sh
source "$source_dir/script/lib/made_from.sh"
rm -rf "$work"
mkdir -p "$work/clone" "$work/plain"
# The build tree lies inside the project's own clone: stop git at WORK.
export GIT_CEILING_DIRECTORIES=$work
cd "$work/clone"
git init -q .
echo one >file
git add file
git -c user.name=test -c user.email=test@localhost commit -q -m one
commit=$(git rev-parse HEAD)

write_made_from "$work/record" unsigned
[ "$(cat "$work/record")" = "$commit clean unsigned" ] || fail "a clean clone: $(cat "$work/record")"
echo two >file
write_made_from "$work/record"
[ "$(cat "$work/record")" = "$commit changed" ] || fail "a changed tree: $(cat "$work/record")"

cd "$work/plain"
said=$(write_made_from "$work/record" 2>&1)
[ ! -e "$work/record" ] || fail "a folder that is no clone left a record: $(cat "$work/record")"
[ -z "$said" ] || fail "a folder that is no clone: $said"
cd "$work/clone"
echo old >"$work/record"
mkdir "$work/no-git"
ln -s "$(command -v rm)" "$work/no-git/rm"
said=$(PATH=$work/no-git write_made_from "$work/record" 2>&1)
[ ! -e "$work/record" ] || fail "a machine without git left a record: $(cat "$work/record")"
[ -z "$said" ] || fail "a machine without git: $said"
echo "the record names the commit and the tree's state, and is gone where git cannot say"
