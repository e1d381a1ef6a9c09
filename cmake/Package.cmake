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
# An editor of saved games, not a game: the Debian archive files such tools under utils.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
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

# What Debian wants of every package in /usr/share/doc/kesh: the licence in its machine-readable
# form, and the changelog (this release, made from the project's version and date) and the release
# notes, both compressed as dpkg expects them; -n keeps the package the same from one build to the next.
execute_process(COMMAND date -u -R -d "${KESH_RELEASE_DATE} 12:00:00"
                OUTPUT_VARIABLE KESH_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
set(KESH_DOC_BUILD_DIR ${CMAKE_BINARY_DIR}/doc)
configure_file(res/debian/changelog.in ${KESH_DOC_BUILD_DIR}/changelog @ONLY)
configure_file(NEWS.md ${KESH_DOC_BUILD_DIR}/NEWS.md COPYONLY)
set(KESH_DOC_FILES ${KESH_DOC_BUILD_DIR}/changelog.gz ${KESH_DOC_BUILD_DIR}/NEWS.md.gz)
add_custom_command(
  OUTPUT ${KESH_DOC_FILES}
  COMMAND gzip -9 -n -k -f changelog NEWS.md
  WORKING_DIRECTORY ${KESH_DOC_BUILD_DIR}
  DEPENDS ${KESH_DOC_BUILD_DIR}/changelog ${KESH_DOC_BUILD_DIR}/NEWS.md
  VERBATIM)
add_custom_target(kesh_docs ALL DEPENDS ${KESH_DOC_FILES})
set(KESH_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kesh)
install(FILES res/debian/copyright ${KESH_DOC_FILES} DESTINATION ${KESH_DOC_DIR})

include(CPack)
