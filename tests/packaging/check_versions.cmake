# SPDX-License-Identifier: MIT

# The version record of the Windows resources and the release of the metadata
# are written out by hand; they must stay the project's version.
string(REPLACE "." "," commas "${VERSION}")
file(READ "${RESOURCES}/drinkcalc.rc" rc)
foreach(expected
    "FILEVERSION ${commas}" "PRODUCTVERSION ${commas}"
    "\"FileVersion\", \"${VERSION}\"" "\"ProductVersion\", \"${VERSION}\"")
  string(FIND "${rc}" "${expected}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "drinkcalc.rc lacks ${expected}")
  endif()
endforeach()

file(READ "${RESOURCES}/${APP_ID}.metainfo.xml" metainfo)
string(FIND "${metainfo}" "<release version=\"${VERSION}\"" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${APP_ID}.metainfo.xml has no release ${VERSION}")
endif()
file(READ "${RESOURCES}/${APP_ID}.desktop" desktop)
string(FIND "${desktop}" "\nIcon=${APP_ID}\n" at)
if(at EQUAL -1)
  message(FATAL_ERROR "${APP_ID}.desktop does not name the icon ${APP_ID}")
endif()
