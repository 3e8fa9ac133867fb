# SPDX-License-Identifier: MIT

# The version record of the Windows resources, the release of the metadata,
# the newest changelog entry and the manual pages are written out by hand;
# they must stay the project's version.
function(expect file text)
  file(READ "${RESOURCES}/${file}" content)
  string(FIND "${content}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${file} lacks ${text}")
  endif()
endfunction()

string(REPLACE "." "," commas "${VERSION}")
foreach(text
    "FILEVERSION ${commas}" "PRODUCTVERSION ${commas}"
    "\"FileVersion\", \"${VERSION}\"" "\"ProductVersion\", \"${VERSION}\"")
  expect(drinkcalc.rc.in "${text}")
endforeach()
expect(${APP_ID}.metainfo.xml.in "<release version=\"${VERSION}\"")
file(STRINGS "${RESOURCES}/changelog.in" newest REGEX "^drinkcalc " LIMIT_COUNT 1)
if(NOT newest MATCHES "^drinkcalc \\(${VERSION}\\) ")
  message(FATAL_ERROR "the newest changelog entry is not ${VERSION}: ${newest}")
endif()
foreach(page man/drinkcalc.1 man/ru/drinkcalc.1)
  expect(${page} "\"drinkcalc ${VERSION}\"")
endforeach()
expect(${APP_ID}.desktop "\nIcon=${APP_ID}\n")
