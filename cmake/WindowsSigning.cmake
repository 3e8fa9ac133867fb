# SPDX-License-Identifier: MIT

# Read by cpack for each package it makes (cmake/WindowsPackage.cmake): where
# the environment names a certificate, NSIS signs the uninstaller as it
# writes it into the installer, and the installer once it is written.
# NSIS hands the command to the shell as one line, with its backslashes
# turned into slashes, which no quoting of a folder's name survives (a clone
# in "it's mine"): the signer is found by its name alone, on a PATH that
# starts with its folder.
if(CPACK_GENERATOR STREQUAL "NSIS" AND DEFINED ENV{DRINKCALC_SIGN_PKCS12})
  cmake_path(GET CPACK_DRINKCALC_SIGNER PARENT_PATH folder)
  cmake_path(GET CPACK_DRINKCALC_SIGNER FILENAME signer)
  set(ENV{PATH} "${folder}:$ENV{PATH}")
  string(APPEND CPACK_NSIS_DEFINES
    "\n!uninstfinalize \"${signer} '%1'\""
    "\n!finalize \"${signer} '%1'\"")
endif()
