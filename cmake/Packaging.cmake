# SPDX-License-Identifier: MIT

# The packages cpack makes: on Linux a Debian package of the installed tree
# under /usr (cmake/DebianPackage.cmake; script/package makes the release
# one), on Windows a ZIP and an installer (cmake/WindowsPackage.cmake;
# script/windows makes them). With SOURCE_DATE_EPOCH set, cpack takes it for
# every file's date, so that two runs give the same bytes.
set(CPACK_PACKAGE_NAME drinkcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "${DRINKCALC_AUTHOR_NICKNAME}")
set(CPACK_PACKAGE_CONTACT "${DRINKCALC_MAILBOX}")
set(CPACK_PACKAGE_HOMEPAGE_URL "${DRINKCALC_HOMEPAGE}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "estimate of how much drink a gathering needs (in Russian)")
if(WIN32)
  include(${CMAKE_CURRENT_LIST_DIR}/WindowsPackage.cmake)
else()
  include(${CMAKE_CURRENT_LIST_DIR}/DebianPackage.cmake)
endif()
# Values reach cpack exactly as set here, quotes and backslashes included.
set(CPACK_VERBATIM_VARIABLES ON)
include(CPack)
