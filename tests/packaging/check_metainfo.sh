#!/bin/sh
# SPDX-License-Identifier: MIT
# check_metainfo.sh METAINFO [HOMEPAGE]: fails on any error or warning that
# appstreamcli reports on METAINFO, but one: without a HOMEPAGE the metadata
# has no url, by choice, since the program has no home page until one is
# configured, and AppStream 1.0 warns of exactly that.
metainfo=$1
homepage=${2:-}
output=$(appstreamcli validate --no-net "$metainfo" 2>&1)
status=$?
faults=$(printf '%s\n' "$output" | grep -E '^[EW]: ')
if [ -z "$homepage" ]; then
  faults=$(printf '%s\n' "$faults" | grep -vE '^W: [^ ]+: url-homepage-missing$')
fi
if [ -n "$faults" ] || { [ "$status" -ne 0 ] && ! printf '%s\n' "$output" | grep -qE '^W: '; }; then
  printf '%s\n' "$output" >&2
  echo "appstreamcli: $metainfo does not validate (exit $status)" >&2
  exit 1
fi
printf '%s\n' "$output"
