# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts whose first run takes more than a minute:
# first_run_note NAME TREE TEXT says, as NAME, that this is its first run and
# TEXT, where TREE holds no configured build yet.
first_run_note() {
  [ -e "$2/CMakeCache.txt" ] || echo "$1: the first run $3" >&2
}
