# `cpack -G DEB` (the `package` target): twinlark_<version>_amd64.deb from the install rules.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME twinlark)
set(CPACK_PACKAGE_VENDOR Kestavon)
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_CONTACT "${TWINLARK_MAINTAINER}")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://www.example.org/twinlark")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "memory game of pairs")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [=[
Kestavon Twinlark is a memory game of pairs for one player with a mouse. An
8 x 7 board hides 28 pictures, each on two cells. Every game is dealt at
random and shown face up for a moment while a sweep covers the cells one by
one; then the player opens two cells at a time. A matching pair stays open,
a pair that does not match is covered again. The clock counts the seconds or
counts down a time limit, and the ten best times are kept.
.
The texts of the game are Russian.]=])
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Found at run time, not linked: the font the panels are drawn in and Qt's Russian catalogue.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-liberation2, qt6-translations-l10n")
set(CPACK_STRIP_FILES ON)
set(CPACK_SET_DESTDIR OFF)
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
include(CPack)
