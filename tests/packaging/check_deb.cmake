# SPDX-License-Identifier: MIT

# Builds the .deb with cpack and checks its control fields and contents.
file(REMOVE_RECURSE "${OUTPUT}")
execute_process(
  COMMAND "${CMAKE_CURRENT_LIST_DIR}/../../script/lib/cpack" "${OUTPUT}"
    -G DEB --config "${BUILD_DIR}/CPackConfig.cmake"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cpack -G DEB failed: ${result}")
endif()
include("${CMAKE_CURRENT_LIST_DIR}/../../cmake/Glob.cmake")
drinkcalc_glob(packages "${OUTPUT}" "*.deb")
list(LENGTH packages count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one .deb, found: ${packages}")
endif()

function(field name out)
  execute_process(COMMAND dpkg-deb --field "${packages}" ${name}
    OUTPUT_VARIABLE value OUTPUT_STRIP_TRAILING_WHITESPACE)
  set(${out} "${value}" PARENT_SCOPE)
endfunction()
field(Version version)
field(Maintainer maintainer)
field(Depends depends)
field(Description description)
if(NOT version STREQUAL VERSION)
  message(FATAL_ERROR "package version '${version}', expected ${VERSION}")
endif()
include("${BUILD_DIR}/CPackConfig.cmake")
if(NOT maintainer STREQUAL CPACK_DEBIAN_PACKAGE_MAINTAINER)
  message(FATAL_ERROR "package maintainer '${maintainer}', configured '${CPACK_DEBIAN_PACKAGE_MAINTAINER}'")
endif()
# A summary line, then one paragraph of whole lines.
if(NOT description MATCHES "^[^\n]+\n [^ .;][^\n]*(\n [^ .;][^\n]*)+$")
  message(FATAL_ERROR "the description is not one clean paragraph:\n${description}")
endif()
foreach(dependency libqt6widgets6 qt6-qpa-plugins qt6-wayland qt6-translations-l10n)
  string(FIND "${depends}" "${dependency}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "Depends lacks ${dependency}: ${depends}")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --contents "${packages}" OUTPUT_VARIABLE contents)
foreach(file
    ./usr/bin/drinkcalc
    ./usr/share/applications/${APP_ID}.desktop
    ./usr/share/doc/drinkcalc/copyright
    ./usr/share/doc/drinkcalc/changelog.gz
    ./usr/share/man/man1/drinkcalc.1.gz
    ./usr/share/man/ru/man1/drinkcalc.1.gz
    ./usr/share/lintian/overrides/drinkcalc)
  string(FIND "${contents}" "${file}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "package lacks ${file}")
  endif()
endforeach()
