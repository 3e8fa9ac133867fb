# SPDX-License-Identifier: MIT

# cpack -G DEB, included by cmake/Packaging.cmake.
# One paragraph under the summary line; cpack wraps nothing, so each line
# stays under 80 columns.
string(JOIN "\n" CPACK_DEBIAN_PACKAGE_DESCRIPTION
  "A small desktop program, all of whose texts are in Russian, that estimates"
  "how many litres of a drink a gathering needs from the drink's strength, the"
  "number of people and a drinking level. Two tips beside the input boxes name"
  "the kind of drink that the strength suggests and the kind of gathering that"
  "the number of people makes.")
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${DRINKCALC_MAILBOX}")
# The Qt libraries come from dpkg-shlibdeps. Qt loads its platform plugins at
# run time, where dpkg-shlibdeps cannot see them (some releases package the
# X11 one apart from libqt6gui6; the Wayland one, without which a session with
# no X server cannot show the window, is a package of its own), nor Qt's
# Russian texts; and the fonts the layout is measured for are not linked at
# all.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
  "qt6-qpa-plugins, qt6-wayland, qt6-translations-l10n, fonts-liberation2")
# AppStream 1.0 warns of metadata without a home page, and lintian passes the
# warning on; the program has none until DRINKCALC_HOMEPAGE names one. Older
# AppStream does not warn, and lintian would call the override unused.
set(DRINKCALC_LINTIAN_HOMEPAGE_OVERRIDE "")
find_program(DRINKCALC_APPSTREAMCLI appstreamcli)
if(DRINKCALC_HOMEPAGE STREQUAL "" AND DRINKCALC_APPSTREAMCLI)
  execute_process(COMMAND ${DRINKCALC_APPSTREAMCLI} --version
    OUTPUT_VARIABLE appstream_version ERROR_QUIET)
  string(REGEX MATCH "[0-9]+\\.[0-9.]+" appstream_version "${appstream_version}")
  if(appstream_version VERSION_GREATER_EQUAL 1.0)
    set(DRINKCALC_LINTIAN_HOMEPAGE_OVERRIDE
      "# No home page yet: the metadata's only warning is url-homepage-missing.\nappstream-metadata-validation-failed")
  endif()
endif()
drinkcalc_configure_text(${PROJECT_SOURCE_DIR}/resources/debian/lintian-overrides.in
  ${PROJECT_BINARY_DIR}/resources/debian/lintian-overrides)
# What only the package carries, in a component of its own that a plain
# cmake --install leaves out: the copyright file and the changelog in Debian's
# formats (resources/CMakeLists.txt), lintian's overrides, and the program
# stripped of the sections that Debian's own packages drop as well.
install(FILES ${PROJECT_BINARY_DIR}/resources/debian/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${CPACK_PACKAGE_NAME}
  COMPONENT debian EXCLUDE_FROM_ALL)
install(CODE "execute_process(COMMAND \"${CMAKE_STRIP}\" --remove-section=.comment
    --remove-section=.note \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/drinkcalc\"
    COMMAND_ERROR_IS_FATAL ANY)"
  COMPONENT debian EXCLUDE_FROM_ALL)
set(CPACK_INSTALL_CMAKE_PROJECTS
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};ALL;/"
  "${PROJECT_BINARY_DIR};${PROJECT_NAME};debian;/")
