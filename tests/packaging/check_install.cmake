# SPDX-License-Identifier: MIT

# Installs the build into a fresh prefix and checks that every file a desktop
# and a Unix system expect is there, and nothing that only the Debian package
# carries.
file(REMOVE_RECURSE "${PREFIX}")
execute_process(
  COMMAND "${CMAKE_COMMAND}" --install "${BUILD_DIR}" --prefix "${PREFIX}"
  RESULT_VARIABLE result)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${result}")
endif()

set(expected
  bin/drinkcalc
  share/applications/${APP_ID}.desktop
  share/metainfo/${APP_ID}.metainfo.xml
  share/icons/hicolor/scalable/apps/${APP_ID}.svg
  share/man/man1/drinkcalc.1.gz
  share/man/ru/man1/drinkcalc.1.gz)
foreach(size 16 32 48 256)
  list(APPEND expected share/icons/hicolor/${size}x${size}/apps/${APP_ID}.png)
endforeach()
foreach(file IN LISTS expected)
  if(NOT EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "not installed: ${file}")
  endif()
endforeach()
foreach(file share/lintian share/doc)
  if(EXISTS "${PREFIX}/${file}")
    message(FATAL_ERROR "a plain install carries the Debian package's ${file}")
  endif()
endforeach()
