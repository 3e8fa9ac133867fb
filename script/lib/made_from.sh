# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts whose output script/release may take as it is:
# write_made_from FILE [WORD...] records the commit, whether the tree had
# changes, and the WORDs. Where the tree is no git clone, or git is not
# installed (a tarball built on a bare machine), nothing can be vouched for,
# so FILE is removed and script/release builds again.
write_made_from() {
  local file=$1 commit changes
  shift
  if commit=$(git rev-parse HEAD 2>/dev/null) && changes=$(git status --porcelain 2>/dev/null); then
    printf '%s\n' "$commit $([ -z "$changes" ] && echo clean || echo changed)${*:+ $*}" >"$file"
  else
    rm -f "$file"
  fi
}
