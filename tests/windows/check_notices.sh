#!/bin/bash
# SPDX-License-Identifier: MIT
# check_notices.sh NOTICE MAP WORK COMMAND...: fails unless the notice
# checker (COMMAND, the bundle script with its settings) passes NOTICE
# against the program's link map MAP, and fails, naming what is missing,
#  - when the link holds a library that no notice covers (the map with one
#    more archive, as a newly linked library would add it);
#  - when the notice lacks a component that the link holds (NOTICE without
#    its first component's heading).
set -euo pipefail
notice=$1 map=$2 work=$3
shift 3
rm -rf "$work"
mkdir -p "$work"
fail() { echo "$1" >&2; exit 1; }

"$@" --map "$map" --check "$notice"

{
  cat "$map"
  printf ' .text          0x0000000140901000      0x1a0 /usr/lib/x86_64-linux-gnu/libunclaimed.a(unclaimed.o)\n'
} >"$work/more.map"
if "$@" --map "$work/more.map" --check "$notice" >"$work/more.log" 2>&1; then
  fail "a library that no notice covers went unnoticed"
fi
grep -q 'libunclaimed\.a' "$work/more.log" || { cat "$work/more.log" >&2; fail "the failure names no library"; }

# The first heading: the line above the first row of dashes.
first=$(awk '{ sub(/\r$/, "") } /^-+$/ && found == "" { found = previous } { previous = $0 }
  END { print found }' "$notice")
tr -d '\r' <"$notice" | grep -vxF -- "$first" >"$work/less.txt"
if "$@" --map "$map" --check "$work/less.txt" >"$work/less.log" 2>&1; then
  fail "a notice without «$first» passed"
fi
grep -qF "${first% *}" "$work/less.log" || { cat "$work/less.log" >&2; fail "the failure names no component"; }
echo "an unclaimed library and a missing notice each fail the check"
