# SPDX-License-Identifier: MIT

# Configures a second tree with About settings that each format escapes in
# its own way (a double quote, a backslash, an ampersand, non-ASCII letters)
# and checks that every file naming the author or the contact carries them
# exactly: the About prompt, the Windows version record, the AppStream
# metadata and the Debian control fields, changelog and copyright file.
set(instrumental [[Ваней "Чебурашкой" Петровым \ & Ко]])
set(nickname [[Ва"ня\&Ёж]])
set(email [["ва\ня&ёж"@пример.рф]])
set(homepage [[https://пример.рф/drinkcalc?язык=ru&v=1]])
# A nickname with specials is a quoted string in a mailbox.
set(mailbox [["Ва\"ня\\&Ёж" <"ва\ня&ёж"@пример.рф>]])

include(${CMAKE_CURRENT_LIST_DIR}/../expect.cmake)

file(REMOVE_RECURSE "${TREE}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${TREE}"
    -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}" "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}"
    -DDRINKCALC_SYSTEM_TESTS=ON
    "-DDRINKCALC_AUTHOR_INSTRUMENTAL=${instrumental}"
    "-DDRINKCALC_AUTHOR_NICKNAME=${nickname}"
    "-DDRINKCALC_CONTACT_EMAIL=${email}"
    "-DDRINKCALC_HOMEPAGE=${homepage}"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)
execute_process(COMMAND "${CMAKE_COMMAND}" --build "${TREE}" --target drinkcalc_about_prompt
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# Through a file, compared byte for byte: execute_process and file(READ) would
# each turn CR LF into LF.
execute_process(COMMAND "${TREE}/tests/drinkcalc_about_prompt" OUTPUT_FILE "${TREE}/about.txt"
  COMMAND_ERROR_IS_FATAL ANY)
file(READ "${TREE}/about.txt" prompt HEX)
string(HEX "Программа написана ${instrumental} aka ${nickname}.\r\nИспользован расчет методом ТАРВИК.\r\nС предложениями и пожеланиями пишите на ${email}\r\n\r\nПриятных вам пьянок!" expected)
expect("About prompt, in hexadecimal UTF-8" "${prompt}" "${expected}")

set(metainfo "${TREE}/resources/${APP_ID}.metainfo.xml")
foreach(path IN ITEMS developer/name developer_name "url[@type='homepage']")
  execute_process(COMMAND xmllint --xpath "string(/component/${path})" "${metainfo}"
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  list(APPEND metainfo_values "${value}")
endforeach()
expect("metainfo developer name, old developer_name and homepage" "${metainfo_values}"
  "${nickname};${nickname};${homepage}")
# With a home page, the metadata validates without a single warning.
execute_process(
  COMMAND "${CMAKE_CURRENT_LIST_DIR}/check_metainfo.sh" "${metainfo}" "${homepage}"
  OUTPUT_QUIET COMMAND_ERROR_IS_FATAL ANY)

# The version record holds its strings in UTF-16: look for the nickname so.
execute_process(
  COMMAND x86_64-w64-mingw32-windres --preprocessor=cpp resources/drinkcalc.rc
    -O coff -o "${TREE}/drinkcalc.res"
  WORKING_DIRECTORY "${TREE}"
  COMMAND_ERROR_IS_FATAL ANY)
file(WRITE "${TREE}/nickname.txt" "${nickname}")
execute_process(
  COMMAND iconv -f UTF-8 -t UTF-16LE "${TREE}/nickname.txt" -o "${TREE}/nickname.utf16"
  COMMAND_ERROR_IS_FATAL ANY)
file(READ "${TREE}/nickname.utf16" wide HEX)
file(READ "${TREE}/drinkcalc.res" resources HEX)
# "CompanyName", its NUL and padding to 32 bits, then the value and its NUL.
if(NOT resources MATCHES "43006f006d00700061006e0079004e0061006d006500(0000)+${wide}0000")
  message(FATAL_ERROR "the version record's CompanyName is not '${nickname}'")
endif()

include("${TREE}/CPackConfig.cmake")
expect("package maintainer" "${CPACK_DEBIAN_PACKAGE_MAINTAINER}" "${mailbox}")
expect("package homepage" "${CPACK_PACKAGE_HOMEPAGE_URL}" "${homepage}")
execute_process(
  COMMAND dpkg-parsechangelog -l "${TREE}/resources/changelog" -S Maintainer
  OUTPUT_VARIABLE changelog_maintainer OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
expect("changelog maintainer" "${changelog_maintainer}" "${mailbox}")
file(READ "${TREE}/resources/copyright" copyright)
string(REGEX MATCH "\nUpstream-Contact: ([^\n]*)\n" contact "${copyright}")
expect("copyright contact" "${CMAKE_MATCH_1}" "${mailbox}")
