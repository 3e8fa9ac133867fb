# SPDX-License-Identifier: MIT

# cpack -G "ZIP;NSIS", included by cmake/Packaging.cmake: drinkcalc.exe and
# its texts (resources/windows) as a ZIP, and as an installer made with NSIS
# (Debian's nsis) that puts «Расчет выпивки» with its icon into the Start
# menu, lists the program with its version among the installed ones, and
# brings an uninstaller.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CPACK_PACKAGE_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${CPACK_PACKAGE_NAME})
set(CPACK_PACKAGE_EXECUTABLES drinkcalc "Расчет выпивки")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_NSIS_PACKAGE_NAME "Расчет выпивки ${PROJECT_VERSION}")
set(CPACK_NSIS_DISPLAY_NAME "Расчет выпивки")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME drinkcalc.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/drinkcalc.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/drinkcalc.ico)
set(CPACK_NSIS_CONTACT "${DRINKCALC_MAILBOX}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# CMake's own NSIS script, made a 64-bit Unicode installer, like the program:
# Unicode so that the Russian names survive on every Windows, and 64-bit so
# that it runs where only 64-bit programs do (wine64 among them). NSIS reads
# its target only before anything else.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
string(ASCII 239 187 191 byte_order_mark)
string(REPLACE "${byte_order_mark}" "" nsis_template "${nsis_template}")
file(WRITE ${PROJECT_BINARY_DIR}/cpack/NSIS.template.in
  "${byte_order_mark}Target amd64-unicode\n${nsis_template}")
configure_file(${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.InstallOptions.ini.in
  ${PROJECT_BINARY_DIR}/cpack/NSIS.InstallOptions.ini.in COPYONLY)
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/cpack)
