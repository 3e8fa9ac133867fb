# SPDX-License-Identifier: MIT

# cpack -G "ZIP;NSIS", included by cmake/Packaging.cmake: drinkcalc.exe and
# its texts (resources/windows) as a ZIP, and as an installer made with NSIS
# (Debian's nsis), in Russian as the program is, that puts the folder
# «Расчет выпивки» with the program and its uninstaller into the Start menu,
# lists the program with its version among the installed ones, and offers to
# start it on its last page, with the user's own rights; it installs only
# into a folder inside Program Files (resources/windows/installer.nsh). A
# newer release installs over an earlier one:
# the earlier one is uninstalled first, so that one folder and one entry in
# the programs list remain, whatever the earlier one named its folder.
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-win64)
set(CPACK_PACKAGE_INSTALL_DIRECTORY ${CPACK_PACKAGE_NAME})
set(CPACK_PACKAGE_INSTALL_REGISTRY_KEY ${CPACK_PACKAGE_NAME})
set(CPACK_PACKAGE_EXECUTABLES drinkcalc "Расчет выпивки")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
# The Start-menu folder takes this name, so it carries no version.
set(CPACK_NSIS_PACKAGE_NAME "Расчет выпивки")
set(CPACK_NSIS_DISPLAY_NAME "Расчет выпивки")
set(CPACK_NSIS_ENABLE_UNINSTALL_BEFORE_INSTALL ON)
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
set(CPACK_NSIS_EXECUTABLES_DIRECTORY .)
set(CPACK_NSIS_INSTALLED_ICON_NAME drinkcalc.exe)
set(CPACK_NSIS_MUI_ICON ${PROJECT_SOURCE_DIR}/resources/icons/drinkcalc.ico)
set(CPACK_NSIS_MUI_UNIICON ${PROJECT_SOURCE_DIR}/resources/icons/drinkcalc.ico)
set(CPACK_NSIS_CONTACT "${DRINKCALC_MAILBOX}")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# NSIS would keep each file's date, the time of the build or of cpack's run
# that made it, and two builds would differ in them; the installed files take
# the time of the install instead. (The ZIP's dates are SOURCE_DATE_EPOCH's,
# which cpack applies itself.)
set(CPACK_NSIS_DEFINES "SetDateSave off")
# CMake's own NSIS script, made a 64-bit Unicode installer, like the program:
# Unicode so that the Russian names survive on every Windows, and 64-bit so
# that it runs where only 64-bit programs do (wine64 among them). NSIS reads
# its target only before anything else. Its pages speak Russian alone, and so
# do the few texts that CMake's script writes out in English: the uninstaller's
# entry in the Start menu and the questions about an earlier install. Our own
# part (installer.nsh) goes where CMake's would start the program from the
# last page, and its check of the folder opens CMake's .onInit, before an
# earlier release is uninstalled.
file(READ ${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.template.in nsis_template)
string(ASCII 239 187 191 byte_order_mark)
string(REPLACE "${byte_order_mark}" "" nsis_template "${nsis_template}")
string(REGEX REPLACE "(  !insertmacro MUI_LANGUAGE \"[A-Za-z]+\"[^\n]*\n)+"
  "  !insertmacro MUI_LANGUAGE \"Russian\"\n" nsis_template "${nsis_template}")
set(installer_part ${PROJECT_SOURCE_DIR}/resources/windows/installer.nsh)
foreach(theirs_ours IN ITEMS
    "Uninstall.lnk|Удалить «Расчет выпивки».lnk"
    " is already installed. $\\n$\\nDo you want to uninstall the old version before installing the new one?| уже установлен. $\\n$\\nУдалить прежнюю версию перед установкой новой?"
    "\"Uninstall failed.\"|\"Не удалось удалить прежнюю версию.\""
    "@CPACK_NSIS_INSTALLER_MUI_FINISHPAGE_RUN_CODE@|!include /CHARSET=UTF8 \"${installer_part}\""
    "Function .onInit\n|Function .onInit\n  !insertmacro DRINKCALC_REFUSE_FOLDER_OUTSIDE_PROGRAM_FILES\n")
  string(REPLACE "|" ";" pair "${theirs_ours}")
  list(GET pair 0 theirs)
  list(GET pair 1 ours)
  string(FIND "${nsis_template}" "${theirs}" found)
  if(found EQUAL -1)
    message(FATAL_ERROR "CMake's NSIS script no longer says: ${theirs}")
  endif()
  string(REPLACE "${theirs}" "${ours}" nsis_template "${nsis_template}")
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/cpack/NSIS.template.in
  "${byte_order_mark}Target amd64-unicode\n${nsis_template}")
configure_file(${CMAKE_ROOT}/Modules/Internal/CPack/NSIS.InstallOptions.ini.in
  ${PROJECT_BINARY_DIR}/cpack/NSIS.InstallOptions.ini.in COPYONLY)
set(CPACK_MODULE_PATH ${PROJECT_BINARY_DIR}/cpack)

# Signing, where the environment of the install or of cpack names a
# certificate (script/windows-sign): the program, once installed and
# stripped, before the ZIP and the installer take it; and, through NSIS, the
# uninstaller before it goes into the installer, then the installer
# (cmake/WindowsSigning.cmake, which cpack reads as it makes each package).
# Without one, nothing is signed and the packages stay the same bytes.
install(CODE "if(DEFINED ENV{DRINKCALC_SIGN_PKCS12})
  execute_process(COMMAND \"${PROJECT_SOURCE_DIR}/script/windows-sign\"
    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/drinkcalc.exe\" COMMAND_ERROR_IS_FATAL ANY)
endif()")
set(CPACK_DRINKCALC_SIGNER ${PROJECT_SOURCE_DIR}/script/windows-sign)
set(CPACK_PROJECT_CONFIG_FILE ${CMAKE_CURRENT_LIST_DIR}/WindowsSigning.cmake)

# NSIS's own code is in the installer and in the uninstaller it writes, not
# in the ZIP: the installer alone puts the notice of that code
# (resources/windows) into the program's folder, and the uninstaller takes it
# away with the rest.
set(CPACK_NSIS_EXTRA_INSTALL_COMMANDS
  "  File \"/oname=NSIS-NOTICE.txt\" \"${PROJECT_BINARY_DIR}/resources/windows/NSIS-NOTICE.txt\"")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "  Delete \"$INSTDIR\\NSIS-NOTICE.txt\"")
