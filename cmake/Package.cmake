# The Debian package: `cpack` in the build folder (scripts/package) makes kesh_<version>_<arch>.deb.
set(KESH_PACKAGE_MAINTAINER "Kesh maintainers <kesh@example.org>" CACHE STRING
    "Maintainer named in the Debian package")

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kesh)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT ${KESH_PACKAGE_MAINTAINER})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION [[editor for Heroes of Might and Magic II saved games
Kesh opens a saved game of Heroes of Might and Magic II (standard or expansion,
game or campaign) and changes the resources of each player, the heroes with
their skills, spells, artifacts and armies, and the castles with their
buildings and garrisons. It writes back only the fields it read, in place, and
can keep a backup of the file.
.
kesh-cli prints a saved game as JSON and changes its fields from scripts.]])
# The libraries come from dpkg-shlibdeps; Qt draws its windows through a platform plugin that
# no library links to.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(KESH_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS qt6-qpa-plugins)
endif()

include(CPack)
