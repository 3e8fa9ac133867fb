#!/bin/sh
# SPDX-License-Identifier: MIT
# check_rules_parity.sh NATIVE_PROBE NODE WEB_PROBE DIR: has the native
# probe generate texts, has it and the web's (WebAssembly or plain
# JavaScript, run by NODE) apply the rules to each, and counts the texts on
# which the two differ; passes on none, over at least 10,000.
set -eu
native=$1 node=$2 web=$3 dir=$4
count=20000
if [ -z "$native" ] || [ ! -x "$native" ]; then
  echo "skipped, missing: a native rules probe, which script/web builds and names with -DDRINKCALC_NATIVE_PROBE" >&2
  exit 77
fi
mkdir -p "$dir"
"$native" generate "$count" >"$dir/texts.txt"
"$native" apply <"$dir/texts.txt" >"$dir/native.txt"
"$node" "$web" apply <"$dir/texts.txt" >"$dir/web.txt"
texts=$(wc -l <"$dir/texts.txt")
native_lines=$(wc -l <"$dir/native.txt")
web_lines=$(wc -l <"$dir/web.txt")
differences=$(awk 'NR == FNR { native[FNR] = $0; next } native[FNR] != $0 { n++ } END { print n + 0 }' \
  "$dir/native.txt" "$dir/web.txt")
echo "$texts texts, $native_lines results natively, $web_lines by the web's probe, $differences differences"
if [ "$texts" -lt 10000 ] || [ "$native_lines" -ne "$texts" ] || [ "$web_lines" -ne "$texts" ] \
  || [ "$differences" -ne 0 ]; then
  diff "$dir/native.txt" "$dir/web.txt" | head -n 20 >&2 || true
  exit 1
fi
