#!/bin/sh
# SPDX-License-Identifier: MIT
# with_tool.sh TOOL PACKAGE COMMAND...: runs COMMAND, or fails with the name of
# the Debian package that brings TOOL when TOOL is missing.
tool=$1
package=$2
shift 2
if ! command -v "$tool" >/dev/null 2>&1; then
  echo "$tool is missing: install Debian's $package (script/bootstrap installs it)" >&2
  exit 1
fi
exec "$@"
