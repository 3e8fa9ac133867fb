#!/bin/bash
# SPDX-License-Identifier: MIT
# check_debhelper_build.sh SOURCE_DIR WORK: packages the source release as a
# distribution would, with the debian/ folder beside this script (dh $@
# --buildsystem=cmake and the Build-Depends of a plain build), the changelog
# and copyright file a maintainer writes, and dpkg-buildpackage, without the
# network where unshare can take it away. Fails unless the build and its
# plain ctest pass, the package's documents are the packaging's own, and the
# sources, once debian/rules clean has run, are the tarball's again, so that
# the source package can be made once more.
set -euo pipefail
source_dir=$1 work=$2
here=$(dirname "$(realpath "$0")")
# shellcheck source=tests/packaging/source_release.sh
source "$here/source_release.sh"
rm -rf "$work"
tarball=$(make_source_release "$source_dir" "$work")
name=$(basename "$tarball" .tar.gz)
version=${name#drinkcalc-}
cd "$work"
ln -s "$name.tar.gz" "drinkcalc_$version.orig.tar.gz"
mkdir pristine
tar -xzf "$tarball" -C pristine
tar -xzf "$tarball"

cp -r "$here/debian" "$name/debian"
date=$(date -R -d "@$(git -C "$source_dir" log -1 --format=%ct)")
cat >"$name/debian/changelog" <<END
drinkcalc ($version-1) unstable; urgency=medium

  * Packaged for the test of the source release.

 -- drinkcalc test packaging <drinkcalc@example.org>  $date
END
{
  printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\n'
  printf 'Upstream-Name: drinkcalc\n\nFiles: *\nCopyright: 2026 the drinkcalc developers\nLicense: MIT\n'
  # The licence's text after its copyright line, blank lines as " .".
  awk 'text && (started || $0 != "") { started = 1; print " " ($0 == "" ? "." : $0) }
       /^Copyright/ { text = 1 }' "$name/LICENSE"
} >"$name/debian/copyright"

cd "$name"
if ! missing=$(dpkg-checkbuilddeps 2>&1); then
  echo "skipped, missing: ${missing#*: }" >&2
  exit 77
fi
offline=()
if unshare -n true 2>/dev/null; then
  offline=(unshare -n)
elif unshare -rn true 2>/dev/null; then
  offline=(unshare -rn)
fi
if ! "${offline[@]}" dpkg-buildpackage -us -uc -jauto >../build.log 2>&1; then
  tail -n 80 ../build.log >&2
  echo "dpkg-buildpackage failed; its log: $work/build.log" >&2
  exit 1
fi
echo "built ${offline[*]:+without the network, }its tests:"
grep -E '^[0-9]+% tests passed|^Total Test time|did not run|\(Skipped\)' ../build.log

deb=$(ls ../drinkcalc_"$version"-1_*.deb)
docs=$(dpkg-deb --contents "$deb" | awk '{ print $NF }' | grep '^\./usr/share/doc/drinkcalc/.' | sort)
expected=$'./usr/share/doc/drinkcalc/changelog.Debian.gz\n./usr/share/doc/drinkcalc/copyright'
if [ "$docs" != "$expected" ]; then
  printf 'the package documents are not the packaging'"'"'s own:\n%s\n' "$docs" >&2
  exit 1
fi
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/drinkcalc/copyright | cmp - debian/copyright

debian/rules clean >../clean.log 2>&1 || { cat ../clean.log >&2; exit 1; }
if ! changes=$(diff -r --exclude=debian "../pristine/$name" . 2>&1); then
  printf 'the build left changes in its sources:\n%s\n' "$changes" >&2
  exit 1
fi
cd ..
dpkg-source -b "$name" >source.log 2>&1 || { cat source.log >&2; exit 1; }
echo "the source package is made again after debian/rules clean"
