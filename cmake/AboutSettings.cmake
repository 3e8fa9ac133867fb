# SPDX-License-Identifier: MIT

# The three texts of the About message that name the author, set when
# configuring. Each reaches every file that names the author or the contact,
# escaped for that file's format:
#   DRINKCALC_CXX_*      inside a C++ string literal (the About box)
#   DRINKCALC_RC_*       inside a string of the Windows resource script
#   DRINKCALC_XML_*      XML character data (the AppStream metadata)
#   DRINKCALC_MAILBOX    "nickname <address>" for Debian's control fields,
#                        changelog and copyright file
# The nickname names the author wherever a name in the nominative is needed.
# Beside them, the program's home page, which may be left empty.

set(DRINKCALC_AUTHOR_INSTRUMENTAL "командой drinkcalc" CACHE STRING
  "The author's name in the instrumental case, for the About message")
set(DRINKCALC_AUTHOR_NICKNAME "drinkcalc" CACHE STRING
  "The author's nickname, for the About message, the package and the metadata")
set(DRINKCALC_CONTACT_EMAIL "drinkcalc@example.org" CACHE STRING
  "The contact e-mail address of the About message and the package")

set(DRINKCALC_HOMEPAGE "" CACHE STRING
  "The program's home page (http or https), for the metadata and the package; empty for none")

set(_drinkcalc_about_settings
  DRINKCALC_AUTHOR_INSTRUMENTAL DRINKCALC_AUTHOR_NICKNAME DRINKCALC_CONTACT_EMAIL)

# Every text is one line of the About box and of a control field.
foreach(setting IN LISTS _drinkcalc_about_settings)
  if("${${setting}}" STREQUAL "" OR "${${setting}}" MATCHES "[\r\n\t]")
    message(FATAL_ERROR "${setting} must be one line of text, not empty")
  endif()
endforeach()
if(NOT DRINKCALC_CONTACT_EMAIL MATCHES "^[^ <>]+@[^ <>@]+$")
  message(FATAL_ERROR "DRINKCALC_CONTACT_EMAIL is no e-mail address: '${DRINKCALC_CONTACT_EMAIL}'")
endif()

if(NOT DRINKCALC_HOMEPAGE STREQUAL "" AND NOT DRINKCALC_HOMEPAGE MATCHES "^https?://[^ \t\r\n<>\"]+$")
  message(FATAL_ERROR "DRINKCALC_HOMEPAGE is no http or https address: '${DRINKCALC_HOMEPAGE}'")
endif()

# drinkcalc_escape(<CXX|RC|XML> <text> <variable>)
function(drinkcalc_escape format text variable)
  if(format STREQUAL "CXX")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\\\"" text "${text}")
  elseif(format STREQUAL "RC")
    string(REPLACE "\\" "\\\\" text "${text}")
    string(REPLACE "\"" "\"\"" text "${text}")
  elseif(format STREQUAL "XML")
    string(REPLACE "&" "&amp;" text "${text}")
    string(REPLACE "<" "&lt;" text "${text}")
    string(REPLACE ">" "&gt;" text "${text}")
    string(REPLACE "\"" "&quot;" text "${text}")
    string(REPLACE "'" "&apos;" text "${text}")
  else()
    message(FATAL_ERROR "drinkcalc_escape: unknown format ${format}")
  endif()
  set(${variable} "${text}" PARENT_SCOPE)
endfunction()

foreach(setting IN LISTS _drinkcalc_about_settings)
  string(REPLACE "DRINKCALC_" "" name "${setting}")
  foreach(format CXX RC XML)
    drinkcalc_escape(${format} "${${setting}}" DRINKCALC_${format}_${name})
  endforeach()
endforeach()

# The metadata's url element, or nothing, which the validator reports as a
# missing home page.
set(DRINKCALC_METAINFO_URL "")
if(NOT DRINKCALC_HOMEPAGE STREQUAL "")
  drinkcalc_escape(XML "${DRINKCALC_HOMEPAGE}" _drinkcalc_url)
  set(DRINKCALC_METAINFO_URL "\n  <url type=\"homepage\">${_drinkcalc_url}</url>")
endif()

# A name holding one of RFC 5322's specials would end the mailbox early or
# split a list of them, so it is quoted.
set(_drinkcalc_name "${DRINKCALC_AUTHOR_NICKNAME}")
if(_drinkcalc_name MATCHES [=[[]["()<>:;@\,.[]]=])
  string(REPLACE "\\" "\\\\" _drinkcalc_name "${_drinkcalc_name}")
  string(REPLACE "\"" "\\\"" _drinkcalc_name "${_drinkcalc_name}")
  set(_drinkcalc_name "\"${_drinkcalc_name}\"")
endif()
set(DRINKCALC_MAILBOX "${_drinkcalc_name} <${DRINKCALC_CONTACT_EMAIL}>")
