#!/bin/bash
# SPDX-License-Identifier: MIT
# check_full_disk.sh SOURCE_DIR WORK: fails unless note_full_disk, which the
# scripts call when they fail, names a full disk, with df of the folder, when
# a log says that the disk was full or, as root, on a small tmpfs mounted
# here; and says nothing of a disk with room and a log without the word.
set -euo pipefail
source_dir=$1 work=$2
fail() { echo "$1" >&2; exit 1; }
# shellcheck source=script/lib/disk.sh
source "$source_dir/script/lib/disk.sh"
free=$(df -P -k "$(dirname "$work")" | awk 'NR == 2 { print $4 }')
if [ "$free" -lt 1048576 ]; then
  echo "skipped: the disk of the build has less than 1 GiB free, which the check takes for a full one" >&2
  exit 77
fi
rm -rf "$work"
mkdir -p "$work"
echo "cp: error writing 'qt/libQt6Core.a': No space left on device" >"$work/full.log"
echo "ninja: build stopped: subcommand failed." >"$work/other.log"

# noted FOLDER LOG...: what note_full_disk says, its last line df's.
noted() { note_full_disk "$@" 2>&1; }
said=$(noted "$work" "$work/other.log" "$work/full.log")
grep -qF "the disk that holds $work is full" <<<"$said" || fail "a log of a full disk is not named: $said"
[ "$(tail -n 1 <<<"$said" | awk '{ print NF }')" -eq 6 ] || fail "no line of df: $said"
said=$(noted "$work" "$work/other.log")
[ -z "$said" ] || fail "a disk with room is named full: $said"
said=$(noted "$work")
[ -z "$said" ] || fail "a disk with room, without a log, is named full: $said"

if [ "$(id -u)" -eq 0 ]; then
  mkdir -p "$work/small"
  mount -t tmpfs -o size=16m tmpfs "$work/small"
  said=$(noted "$work/small")
  umount "$work/small"
  grep -qF "the disk that holds $work/small is full" <<<"$said" || fail "a small disk is not named full: $said"
else
  echo "a small disk not tried: mounting one needs root"
fi
echo "a full disk is named, and one with room is not"
