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
# The Qt libraries come from dpkg-shlibdeps; the platform plugins that show
# the window and the fonts its layout is measured for are not linked.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, fonts-liberation2")
include(CPack)
