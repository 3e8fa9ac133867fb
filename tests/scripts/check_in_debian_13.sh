#!/bin/bash
# SPDX-License-Identifier: MIT
# check_in_debian_13.sh SOURCE_DIR WORK: runs script/in-debian-13 as root in
# a cache of its own in WORK, whose environment is a small Debian of the
# host's own programs (dpkg, apt, a shell) rather than one that debootstrap
# makes, and fails unless
#  - the command's messages name its cache by the host's path;
#  - a run killed while its command runs, by SIGKILL or SIGTERM, to its group
#    or to its process alone, leaves no process and no mount behind, shows
#    the host no mount under the cache even while it runs, and the next run
#    works, in its own PID namespace with the project at its own path;
#  - a run whose environment has a mount left under it refuses, naming the
#    mount, and deletes nothing through it;
#  - a run that waits for another says so;
#  - a dpkg killed halfway through an install, which apt refuses to go on
#    from, is finished by the next run.
# Skipped (77) unless root, where a mount namespace can be private.
set -euo pipefail
source_dir=$1 work=$2
if [ "$(id -u)" -ne 0 ]; then
  echo "skipped: script/in-debian-13 mounts and chroots, which needs root" >&2
  exit 77
fi
if ! mountpoint -q / || ! unshare --mount --propagation private --pid --fork true 2>/dev/null; then
  echo "skipped: no private mount and PID namespace here (a chroot or a container?)" >&2
  exit 77
fi
fail() { echo "$1" >&2; exit 1; }
# What a failed check leaves: a run, what is left of one (its session and
# its PID namespace), the mount that the test makes.
run=
session=
namespace=
left=
finish() {
  [ -z "$run" ] || kill -KILL -- "-$run" "$run" 2>/dev/null || true
  [ -z "$session" ] || pkill -KILL -s "$session" || true
  [ -z "$namespace" ] || in_namespace "$namespace" | xargs -r kill -KILL 2>/dev/null || true
  [ -z "$left" ] || umount "$left" 2>/dev/null || true
}
trap finish EXIT

# The mounts at or under FOLDER, as the host sees them.
mounts_under() {
  findmnt -ln -o TARGET | awk -v folder="$1" '$0 == folder || index($0, folder "/") == 1'
}
leftovers=$(mounts_under "$work")
[ -z "$leftovers" ] || fail "mounted under $work, which is not removed: $leftovers"
rm -rf "$work"
cache=$work/cache
root=$cache/debian-13
mkdir -p "$root"
export DRINKCALC_CACHE=$cache
in_debian_13=$source_dir/script/in-debian-13

# The environment: the host's programs that in-debian-13 and its update run,
# with their libraries, in a merged /usr, and an apt without sources.
for folder in bin sbin lib lib64; do
  mkdir -p "$root/usr/$folder"
  ln -s "usr/$folder" "$root/$folder"
done
for program in bash sh env id mktemp rm cat ls sleep grep tar diff dpkg dpkg-deb dpkg-query \
  dpkg-split apt-get ldconfig start-stop-daemon true; do
  path=$(type -P "$program") || fail "the host lacks $program"
  for file in "$path" $(ldd "$path" 2>/dev/null | grep -o '/[^ ]*'); do
    cp -L --parents "$file" "$root"
  done
done
mkdir -p "$root"/etc/apt/{apt.conf.d,preferences.d,sources.list.d} "$root"/var/lib/dpkg/{info,updates} \
  "$root"/var/lib/apt/lists/partial "$root"/var/cache/apt/archives/partial "$root"/var/log \
  "$root"/{proc,sys,dev,tmp} "$root/usr/share/dpkg"
cp /usr/share/dpkg/cputable /usr/share/dpkg/tupletable "$root/usr/share/dpkg/"
: >"$root/var/lib/dpkg/status"
printf '%s\n' 'root:x:0:0::/root:/bin/bash' '_apt:x:42:65534::/nonexistent:/bin/false' >"$root/etc/passwd"
echo 'root:x:0:' >"$root/etc/group"
touch "$root/drinkcalc-ready"

# The processes in PID namespace NAMESPACE.
in_namespace() {
  # Processes come and go while find reads /proc, which it reports.
  { find /proc -mindepth 3 -maxdepth 3 -path '/proc/[0-9]*/ns/pid' -printf '%l\t%p\n' 2>/dev/null || true; } \
    | awk -F '\t' -v namespace="$1" '$1 == namespace { split($2, path, "/"); print path[3] }'
}

# works RUN: RUN, after whatever came before, works: its command sees the
# project and is in a PID namespace of the run's own, whose first process is
# in-debian-13; and it leaves nothing mounted.
works() {
  "$in_debian_13" sh -c 'test -f CMakeLists.txt && grep -q in-debian-13 /proc/1/cmdline' \
    >"$work/run.log" 2>&1 || { cat "$work/run.log" >&2; fail "$1 failed"; }
  [ -z "$(mounts_under "$cache")" ] || fail "$1 left mounted: $(mounts_under "$cache")"
}
works "the first run"
# The command's messages name its cache by the host's path.
said=$("$in_debian_13" sh -c 'echo "the log: /root/.cache/drinkcalc/qt.log" >&2' 2>&1)
grep -qxF "the log: $root/root/.cache/drinkcalc/qt.log" <<<"$said" \
  || fail "the command's message names the cache by the environment's path: $said"

# SIGNAL TARGET, TARGET being the run's process group or its process alone.
ours=$(readlink /proc/$$/ns/pid)
while read -r signal target; do
  case="$signal to the $target"
  rm -f "$root/tmp/started"
  setsid "$in_debian_13" sh -c ': >/tmp/started; exec sleep 600' >"$work/killed.log" 2>&1 &
  run=$!
  for _ in $(seq 300); do
    [ ! -e "$root/tmp/started" ] || break
    kill -0 "$run" 2>/dev/null || { cat "$work/killed.log" >&2; fail "$case: the run ended before it was killed"; }
    sleep 0.1
  done
  [ -e "$root/tmp/started" ] || fail "$case: the command did not start within 30 s"
  [ -z "$(mounts_under "$cache")" ] || fail "$case: the host sees the run's mounts: $(mounts_under "$cache")"
  # The run's own PID namespace: that of its session's processes but ours.
  namespace=
  for process in $(ps -o pid= -s "$run"); do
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
  for _ in $(seq 50); do
    still=$(in_namespace "$namespace"; ps -o pid= -s "$session" || true)
    [ -n "$still" ] || break
    sleep 0.1
  done
  [ -z "$still" ] || fail "$case: still running: $(ps -o pid=,args= -p "${still//$'\n'/ }")"
  [ -z "$(mounts_under "$cache")" ] || fail "$case: left mounted: $(mounts_under "$cache")"
  session=
  namespace=
  works "the run after $case"
done <<'END'
KILL group
KILL process
TERM group
TERM process
END

# A mount left under the environment, a tmpfs with a file in it.
left=$root/srv/left
mkdir -p "$left"
mount -t tmpfs tmpfs "$left"
: >"$left/file"
status=0
"$in_debian_13" true 2>"$work/refused.log" || status=$?
[ "$status" -eq 1 ] || fail "a run over a mount left under the environment exited $status, not 1"
grep -qF "$left is still mounted" "$work/refused.log" \
  || { cat "$work/refused.log" >&2; fail "the refusal does not name the mount"; }
[ -e "$left/file" ] || fail "the run deleted a file under a mount left in the environment"
umount "$left"
left=

# A run that waits for another's lock.
exec 9>"$root.lock"
flock 9
"$in_debian_13" true 2>"$work/waiting.log" 9>&- &
run=$!
for _ in $(seq 100); do
  ! grep -q 'waiting' "$work/waiting.log" || break
  sleep 0.1
done
grep -qF "another run is using $root; waiting for it to end" "$work/waiting.log" \
  || { cat "$work/waiting.log" >&2; fail "a run waiting for the lock says nothing"; }
exec 9>&-
wait "$run" || { cat "$work/waiting.log" >&2; fail "the run that waited failed"; }
run=

# A package whose first configuration is killed with dpkg.
package=$work/package
mkdir -p "$package/DEBIAN"
cat >"$package/DEBIAN/control" <<'END'
Package: drinkcalc-test-interrupted
Version: 1
Architecture: all
Maintainer: drinkcalc's tests <tests@example.org>
Description: a package whose first configuration is killed with dpkg
END
cat >"$package/DEBIAN/postinst" <<'END'
#!/bin/sh
[ -e /var/lib/drinkcalc-killed ] || { : >/var/lib/drinkcalc-killed; kill -KILL "$PPID"; sleep 5; }
END
chmod 755 "$package/DEBIAN/postinst"
dpkg-deb --root-owner-group --build "$package" "$root/tmp/interrupted.deb" >/dev/null
in_root() { chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin "$@"; }
! in_root dpkg --install /tmp/interrupted.deb >/dev/null 2>&1 || fail "dpkg was not killed"
apt=$(in_root apt-get -q check 2>&1) && fail "apt goes on after dpkg was killed"
grep -q "dpkg was interrupted" <<<"$apt" || fail "apt does not see dpkg interrupted: $apt"
"$in_debian_13" true 2>"$work/mended.log" \
  || { cat "$work/mended.log" >&2; fail "the run after an interrupted dpkg failed"; }
grep -q "finishing what an interrupted dpkg left half-done" "$work/mended.log" \
  || { cat "$work/mended.log" >&2; fail "the repair of dpkg was not reported"; }
[ "$(in_root dpkg-query -W -f='${db:Status-Status}' drinkcalc-test-interrupted)" = installed ] \
  || fail "the interrupted package is not installed after the repair"
echo "in-debian-13 left nothing behind and mended what it found"
