# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by the scripts that build for Windows: windows_folder_or_stop NAME
# stops the script NAME at once where the project's folder is named with a
# character that no Windows name may hold (\ : * ? " < > |): wine gives such
# a folder a made-up name, in which the programs find nothing of theirs.
windows_folder_or_stop() {
  [[ $PWD =~ [\\:*?\"\<\>|] ]] || return 0
  echo "$1: wine cannot take the ${BASH_REMATCH[0]} in the name of ${PWD//[[:cntrl:]]/?}, as no Windows name may hold one: clone into a folder whose names hold none of \\ : * ? \" < > |" >&2
  exit 1
}
