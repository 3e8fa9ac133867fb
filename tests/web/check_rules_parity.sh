#!/bin/sh
# SPDX-License-Identifier: MIT
# check_rules_parity.sh NATIVE_PROBE NODE WASM_PROBE DIR: has the native
# probe generate texts, has both probes apply the rules to each, and counts
# the texts on which the two differ; passes on none, over at least 10,000.
set -eu
native=$1 node=$2 wasm=$3 dir=$4
count=20000
if [ -z "$native" ] || [ ! -x "$native" ]; then
  echo "skipped, missing: a native rules probe, which script/web builds and names with -DDRINKCALC_NATIVE_PROBE" >&2
  exit 77
fi
mkdir -p "$dir"
"$native" generate "$count" >"$dir/texts.txt"
"$native" apply <"$dir/texts.txt" >"$dir/native.txt"
"$node" "$wasm" apply <"$dir/texts.txt" >"$dir/webassembly.txt"
texts=$(wc -l <"$dir/texts.txt")
native_lines=$(wc -l <"$dir/native.txt")
wasm_lines=$(wc -l <"$dir/webassembly.txt")
differences=$(awk 'NR == FNR { native[FNR] = $0; next } native[FNR] != $0 { n++ } END { print n + 0 }' \
  "$dir/native.txt" "$dir/webassembly.txt")
echo "$texts texts, $native_lines results natively, $wasm_lines in WebAssembly, $differences differences"
if [ "$texts" -lt 10000 ] || [ "$native_lines" -ne "$texts" ] || [ "$wasm_lines" -ne "$texts" ] \
  || [ "$differences" -ne 0 ]; then
  diff "$dir/native.txt" "$dir/webassembly.txt" | head -n 20 >&2 || true
  exit 1
fi
