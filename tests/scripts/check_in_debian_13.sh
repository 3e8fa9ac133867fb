#!/bin/bash
# SPDX-License-Identifier: MIT
# check_in_debian_13.sh SOURCE_DIR WORK: runs script/in-debian-13 as root in
# a cache of its own in WORK, on a tree of the host's own programs (a shell,
# sleep) given as its Debian 13 (DRINKCALC_DEBIAN_13) rather than an image
# that mmdebstrap makes, and fails unless
#  - the command sees the project and the cache at their own paths, in a PID
#    namespace of the run's own, and what it writes elsewhere never reaches
#    the tree;
#  - a run killed while its command runs, by SIGKILL or SIGTERM, to its group
#    or to its process alone, leaves no process and no mount behind, shows
#    the host no mount of its own even while it runs, and the next run works;
#  - two runs go on at once, neither waiting for the other.
# Skipped (77) unless root, where bubblewrap's namespaces need no more.
set -euo pipefail
source_dir=$1 work=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: the test makes its tree of the host's programs as root" >&2
  exit 77
fi
if ! mountpoint -q / || ! unshare --mount --pid --fork true 2>/dev/null; then
  echo "skipped: no mount and PID namespace here (a chroot or a container?)" >&2
  exit 77
fi
fail() { echo "$1" >&2; exit 1; }
# What a failed check leaves: a run, what is left of one (its session and
# its PID namespace).
run=
session=
namespace=
finish() {
  [ -z "$run" ] || kill -KILL -- "-$run" "$run" 2>/dev/null || true
  [ -z "$session" ] || pkill -KILL -s "$session" || true
  [ -z "$namespace" ] || in_namespace "$namespace" | xargs -r kill -KILL 2>/dev/null || true
}
trap finish EXIT

rm -rf "$work"
cache=$work/cache
tree=$work/debian-13
mkdir -p "$cache" "$tree"
export DRINKCALC_CACHE=$cache DRINKCALC_DEBIAN_13=$tree
in_debian_13=$source_dir/script/in-debian-13

# The tree: the host's programs that the checks run, with their libraries,
# in a merged /usr, and the folders that the run mounts over.
for folder in bin sbin lib lib64; do
  mkdir -p "$tree/usr/$folder"
  ln -s "usr/$folder" "$tree/$folder"
done
for program in bash sh cat sleep test touch; do
  path=$(type -P "$program") || fail "the host lacks $program"
  for file in "$path" $(ldd "$path" 2>/dev/null | grep -o '/[^ ]*'); do
    cp -L --parents "$file" "$tree"
  done
done
mkdir -p "$tree"/{etc,proc,sys,dev,tmp,run}
touch "$tree"/etc/{passwd,group,resolv.conf}
before=$(find "$tree" | sort)

# The processes in PID namespace NAMESPACE.
in_namespace() {
  # Processes come and go while find reads /proc, which it reports.
  { find /proc -mindepth 3 -maxdepth 3 -path '/proc/[0-9]*/ns/pid' -printf '%l\t%p\n' 2>/dev/null || true; } \
    | awk -F '\t' -v namespace="$1" '$1 == namespace { split($2, path, "/"); print path[3] }'
}
# The processes that PROCESS started, and theirs, and so on.
descendants() {
  local child
  for child in $(ps -o pid= --ppid "$1"); do
    echo "$child"
    descendants "$child"
  done
}
# The mounts that the host sees at or under FOLDER.
mounts_under() {
  findmnt -ln -o TARGET | awk -v folder="$1" '$0 == folder || index($0, folder "/") == 1'
}

# works RUN: RUN, after whatever came before, works: its command sees the
# project and the cache, whose file the host then finds, is in a PID
# namespace whose first process is bubblewrap's, writes into /usr without
# changing the tree; and it leaves nothing mounted.
works() {
  rm -f "$cache/seen"
  "$in_debian_13" sh -c 'test -f CMakeLists.txt && test "$(cat /proc/1/comm)" = bwrap &&
    touch "$DRINKCALC_CACHE/seen" /usr/written' >"$work/run.log" 2>&1 \
    || { cat "$work/run.log" >&2; fail "$1 failed"; }
  [ -e "$cache/seen" ] || fail "$1: the command's file in the cache is not on the host"
  [ "$(find "$tree" | sort)" = "$before" ] || fail "$1 changed the tree"
  [ -z "$(mounts_under "$work")" ] || fail "$1 left mounted: $(mounts_under "$work")"
}
works "the first run"

# SIGNAL TARGET, TARGET being the run's process group or its process alone.
ours=$(readlink /proc/$$/ns/pid)
while read -r signal target; do
  case="$signal to the $target"
  rm -f "$cache/started"
  setsid "$in_debian_13" sh -c ': >"$DRINKCALC_CACHE/started"; exec sleep 600' >"$work/killed.log" 2>&1 &
  run=$!
  for _ in $(seq 300); do
    [ ! -e "$cache/started" ] || break
    kill -0 "$run" 2>/dev/null || { cat "$work/killed.log" >&2; fail "$case: the run ended before it was killed"; }
    sleep 0.1
  done
  [ -e "$cache/started" ] || fail "$case: the command did not start within 30 s"
  [ -z "$(mounts_under "$work")" ] || fail "$case: the host sees the run's mounts: $(mounts_under "$work")"
  # The run's own PID namespace: that of its processes but ours.
  namespace=
  for process in $(descendants "$run"); do
    namespace=$(readlink "/proc/$process/ns/pid") || continue
    [ "$namespace" = "$ours" ] || break
    namespace=
  done
  [ -n "$namespace" ] || fail "$case: no process of the run is in a PID namespace of its own"
  case $target in
    group) kill -s "$signal" -- "-$run" ;;
    process) kill -s "$signal" "$run" ;;
  esac
  wait "$run" 2>/dev/null || true
  session=$run
  run=
  for _ in $(seq 100); do
    still=$(in_namespace "$namespace"; ps -o pid= -s "$session" || true)
    [ -n "$still" ] || break
    sleep 0.1
  done
  [ -z "$still" ] || fail "$case: still running: $(ps -o pid=,args= -p "${still//$'\n'/ }")"
  [ -z "$(mounts_under "$work")" ] || fail "$case: left mounted: $(mounts_under "$work")"
  session=
  namespace=
  works "the run after $case"
done <<'END'
KILL group
KILL process
TERM group
TERM process
END

# Two runs at once: the second ends while the first still runs.
rm -f "$cache/started"
"$in_debian_13" sh -c ': >"$DRINKCALC_CACHE/started"; exec sleep 600' >"$work/first.log" 2>&1 &
run=$!
for _ in $(seq 300); do
  [ ! -e "$cache/started" ] || break
  sleep 0.1
done
timeout 60 "$in_debian_13" test -f CMakeLists.txt || fail "a second run did not end while the first ran"
kill -0 "$run" 2>/dev/null || fail "the first run ended before the second"
echo "in-debian-13 left nothing behind, and runs went on at once"
