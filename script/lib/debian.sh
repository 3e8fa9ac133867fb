# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that install from Debian's archive: root where it is
# needed, an apt that waits for another apt, a dpkg that finishes what an
# interrupted one left, and the release's own LLVM.

# Runs a command as root: directly when we are root, else through sudo.
as_root() {
  if [ "$(id -u)" -eq 0 ]; then
    "$@"
  elif command -v sudo >/dev/null; then
    sudo "$@"
  else
    echo "${0##*/}: installing needs root: run it as root, or install sudo and run it as a user who may use sudo" >&2
    return 1
  fi
}

# apt-get as root, waiting up to ten minutes for the lock of another apt or
# dpkg (unattended upgrades on a machine that has just booted, a shared CI).
# env carries DEBIAN_FRONTEND through sudo, whose env_reset would drop it.
apt_get() {
  as_root env DEBIAN_FRONTEND=noninteractive \
    apt-get -o DPkg::Lock::Timeout=600 -o Acquire::Retries=3 "$@"
}

# apt-get update, tried again while another apt holds the lists' lock, which
# DPkg::Lock::Timeout does not cover; any other failure ends it at once.
apt_update() {
  local attempt errors
  errors=$(mktemp)
  for attempt in 1 2 3 4 5 6; do
    if apt_get update 2>"$errors"; then
      rm -f "$errors"
      return 0
    fi
    grep -q 'Could not get lock' "$errors" || break
    echo "${0##*/}: another apt holds its lists; trying again in $((attempt * 10)) s" >&2
    sleep $((attempt * 10))
  done
  cat "$errors" >&2
  rm -f "$errors"
  return 1
}

# Finishes what an interrupted dpkg or apt left half-done (a run killed
# during an install), which apt would otherwise refuse to go on from, asking
# for dpkg --configure -a by hand; says so when there is something to finish.
dpkg_mend() {
  local unfinished
  unfinished=$(as_root dpkg --audit; ls -A /var/lib/dpkg/updates)
  [ -z "$unfinished" ] || echo "${0##*/}: finishing what an interrupted dpkg left half-done" >&2
  as_root env DEBIAN_FRONTEND=noninteractive dpkg --configure -a >/dev/null
  apt_get -y -q -f install >/dev/null
}

# chroot_or_stop NAME: stops NAME at once in a chroot, where script/in-debian-13
# cannot keep the mounts of its Debian 13 from the host's: a chroot's root is no
# mount point, so no namespace can make its mounts its own.
chroot_or_stop() {
  mountpoint -q / && return 0
  echo "$1: / is not a mount point (a chroot?), and a chroot's mounts cannot be kept from the host's, which the Debian 13 image needs: run it outside the chroot, or on Debian 13, whose scripts need no Debian 13 image" >&2
  exit 1
}

# The release's code name, bookworm or trixie.
debian_codename() {
  (. /etc/os-release && echo "${VERSION_CODENAME:-}")
}

# The major version of the LLVM that this Debian release ships as its own:
# the clang, clang-tidy and clang-format of script/check. DRINKCALC_LLVM
# chooses another.
llvm_version() {
  if [ -n "${DRINKCALC_LLVM:-}" ]; then
    echo "$DRINKCALC_LLVM"
    return
  fi
  local codename
  codename=$(debian_codename)
  case $codename in
    bookworm) echo 14 ;;
    trixie) echo 19 ;;
    *)
      echo "${0##*/}: no LLVM known for Debian '$codename': set DRINKCALC_LLVM to the version to use" >&2
      return 1
      ;;
  esac
}
