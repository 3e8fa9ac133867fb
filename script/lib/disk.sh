# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts whose work fills the cache (the Debian 13
# environment, the static Qt, the wine prefixes): after a failure,
# note_full_disk FOLDER [LOG...] names a full disk as its cause, with df of
# FOLDER, when a LOG says so or when the disk that holds FOLDER has less than
# 1 GiB free, less than an apt upgrade or the static Qt's build takes.
note_full_disk() {
  local folder=$1 free
  shift
  free=$(df -P -k "$folder" 2>/dev/null | awk 'NR == 2 { print $4 }')
  if { [ $# -gt 0 ] && grep -qs 'No space left on device' "$@"; } || [ "${free:-1048576}" -lt 1048576 ]; then
    echo "${0##*/}: the disk that holds $folder is full (df below): free some space and run it again" >&2
    df -h "$folder" >&2 || true
  fi
}
