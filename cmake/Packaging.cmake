# SPDX-License-Identifier: MIT

# cpack -G DEB: a Debian package of the installed tree under /usr.
set(CPACK_PACKAGE_NAME drinkcalc)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "drinkcalc developers")
set(CPACK_PACKAGE_CONTACT "drinkcalc developers <${DRINKCALC_CONTACT_EMAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "how much drink a gathering needs (in Russian)")
set(CPACK_PACKAGE_DESCRIPTION
  "A small desktop program, in Russian, that estimates how many litres of a\n"
  "drink a gathering needs from the drink's strength, the number of people\n"
  "and a drinking level, with tips on the drink and the gathering.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
# The Qt libraries come from dpkg-shlibdeps. Qt loads its platform plugins at
# run time, where dpkg-shlibdeps cannot see them (some releases package the
# X11 one apart from libqt6gui6), and the fonts the layout is measured for
# are not linked at all.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
