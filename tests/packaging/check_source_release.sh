#!/bin/bash
# SPDX-License-Identifier: MIT
# check_source_release.sh SOURCE_DIR WORK: makes the source release of the
# commit twice with script/release --source-only and fails unless
#  - both runs give the same tarball and SHA256SUMS, and the sums hold;
#  - the tarball holds only files of the commit, without what only CI uses;
#  - the release warns of the About box's placeholder contact exactly when
#    the commit still has it;
#  - with DRINKCALC_SIGN_KEY naming a key (one of the test's own, made in a
#    temporary keyring), the tarball's signature verifies;
#  - a tree with a change not yet committed gets no release.
set -euo pipefail
source_dir=$1 work=$2
# shellcheck source=tests/packaging/source_release.sh
source "$(dirname "$0")/source_release.sh"
rm -rf "$work"
mkdir -p "$work"
gnupg=$(mktemp -d)
trap 'gpgconf --kill all 2>/dev/null || true; rm -rf "$gnupg"' EXIT
export GNUPGHOME=$gnupg

first=$(make_source_release "$source_dir" "$work/first")
second=$(make_source_release "$source_dir" "$work/second")
cmp "$first" "$second"
cmp "$work/first/SHA256SUMS" "$work/second/SHA256SUMS"
(cd "$work/first" && sha256sum --quiet -c SHA256SUMS)
[ ! -e "$first.asc" ] || { echo "a signature without DRINKCALC_SIGN_KEY" >&2; exit 1; }
name=$(basename "$first" .tar.gz)

# Each file, its folder taken off, is one that the commit tracks.
tracked=$(git -C "$source_dir" ls-files)
released=$(tar -tzf "$first" | grep -v '/$' | sed "s|^$name/||")
untracked=$(comm -13 <(sort <<<"$tracked") <(sort <<<"$released"))
[ -z "$untracked" ] || { printf 'the tarball holds files the commit does not:\n%s\n' "$untracked" >&2; exit 1; }
for file in CMakeLists.txt LICENSE README.md script/release; do
  grep -qxF "$file" <<<"$released" || { echo "the tarball lacks $file" >&2; exit 1; }
done
if grep -q '^\.ci/' <<<"$released"; then
  echo "the tarball carries .ci/, which only CI uses" >&2
  exit 1
fi

if grep -q '@example\.org"' "$source_dir/cmake/AboutSettings.cmake"; then
  grep -q 'WARNING: .*placeholder' "$work/first/release.log" \
    || { echo "no warning of the placeholder contact; script/release said:" >&2; cat "$work/first/release.log" >&2; exit 1; }
elif [ -s "$work/first/release.log" ]; then
  echo "script/release warned of a contact that is no placeholder:" >&2
  cat "$work/first/release.log" >&2
  exit 1
fi

gpg --batch --quiet --passphrase '' --quick-gen-key \
  'drinkcalc release test <release-test@drinkcalc.invalid>' ed25519 sign never
DRINKCALC_SIGN_KEY=release-test@drinkcalc.invalid "$source_dir/script/release" --source-only "$work/signed" \
  >/dev/null 2>&1
gpg --batch --quiet --verify "$work/signed/$name.tar.gz.asc" "$work/signed/$name.tar.gz"
cmp "$first" "$work/signed/$name.tar.gz"

git clone -q "$source_dir" "$work/clone"
echo >>"$work/clone/README.md"
if "$work/clone/script/release" --source-only "$work/dirty" >/dev/null 2>"$work/dirty.log"; then
  echo "script/release made a release of a tree with a change not committed" >&2
  exit 1
fi
grep -q 'not committed' "$work/dirty.log" || { cat "$work/dirty.log" >&2; exit 1; }
echo "the source release $name.tar.gz: the same bytes twice, signed, only the commit's files"
