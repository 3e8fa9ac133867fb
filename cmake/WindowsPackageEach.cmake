# SPDX-License-Identifier: MIT

# Read by cpack for each package it makes (cmake/WindowsPackage.cmake). The
# installer carries, beside what the ZIP does, the notice of NSIS's code,
# which it and the uninstaller it writes are made of. Where the environment
# names a certificate, NSIS signs the uninstaller as it writes it into the
# installer, and the installer once it is written.
if(CPACK_GENERATOR STREQUAL "NSIS")
  list(APPEND CPACK_INSTALL_CMAKE_PROJECTS ${CPACK_DRINKCALC_INSTALLER_PROJECT})
endif()
if(CPACK_GENERATOR STREQUAL "NSIS" AND DEFINED ENV{DRINKCALC_SIGN_PKCS12})
  string(APPEND CPACK_NSIS_DEFINES
    "\n!uninstfinalize '\"${CPACK_DRINKCALC_SIGNER}\" \"%1\"'"
    "\n!finalize '\"${CPACK_DRINKCALC_SIGNER}\" \"%1\"'")
endif()
