# SPDX-License-Identifier: MIT

# Read by cpack for each package it makes (cmake/WindowsPackage.cmake): where
# the environment names a certificate, NSIS signs the uninstaller as it
# writes it into the installer, and the installer once it is written.
if(CPACK_GENERATOR STREQUAL "NSIS" AND DEFINED ENV{DRINKCALC_SIGN_PKCS12})
  string(APPEND CPACK_NSIS_DEFINES
    "\n!uninstfinalize '\"${CPACK_DRINKCALC_SIGNER}\" \"%1\"'"
    "\n!finalize '\"${CPACK_DRINKCALC_SIGNER}\" \"%1\"'")
endif()
