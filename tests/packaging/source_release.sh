# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the tests of the source release: make_source_release SOURCE_DIR
# OUTPUT_DIR runs script/release --source-only, with its standard error in
# OUTPUT_DIR/release.log, and prints the tarball's name. A tree
# that is not a git checkout, or has changes not yet committed, has no
# release: the test is skipped (77, as with_tools.sh gives it).
make_source_release() {
  local source_dir=$1 output=$2
  if ! git -C "$source_dir" rev-parse --verify -q HEAD >/dev/null 2>&1; then
    echo "skipped: $source_dir is not a git checkout, from which alone a release is made" >&2
    exit 77
  fi
  if [ -n "$(git -C "$source_dir" status --porcelain)" ]; then
    echo "skipped: the tree has changes not yet committed, and a release is made of a commit" >&2
    exit 77
  fi
  mkdir -p "$output"
  "$source_dir/script/release" --source-only "$output" 2>"$output/release.log" >/dev/null \
    || { cat "$output/release.log" >&2; return 1; }
  ls "$output"/drinkcalc-*.tar.gz
}
