#!/bin/sh
# SPDX-License-Identifier: MIT
# with_tools.sh NEED... -- COMMAND...: runs COMMAND when every NEED is there;
# else exits 77, which the test's SKIP_RETURN_CODE makes a skip, and names
# each one missing. A NEED is TOOL=PACKAGE, a command on the PATH and the
# Debian package that brings it, or /FILE=PACKAGE, a file such as a Qt plugin.
missing=
while [ $# -gt 0 ] && [ "$1" != -- ]; do
  what=${1%%=*}
  package=${1#*=}
  case $what in
    /*) [ -e "$what" ] ;;
    *) command -v "$what" >/dev/null 2>&1 ;;
  esac || missing="$missing${missing:+, }$what (Debian's $package)"
  shift
done
if [ $# -eq 0 ]; then
  echo "with_tools.sh: no -- before the command" >&2
  exit 2
fi
shift
if [ -n "$missing" ]; then
  echo "skipped, missing: $missing" >&2
  exit 77
fi
exec "$@"
