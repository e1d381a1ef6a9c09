# What Windows users download, made in the build folder by every build of the windows preset:
# kesh-<version>-setup.exe, an installer made with NSIS, and kesh-<version>-windows-x64.zip, the
# portable copy. Both hold the programs stripped, the README and the licence with Windows' line
# ends; the zip, in a folder of its own, also the note on the portable copy.
find_program(KESH_MAKENSIS makensis REQUIRED)
find_program(KESH_ZIP zip REQUIRED)
find_program(KESH_STRIP ${KESH_MINGW_TRIPLE}-strip REQUIRED)

set(KESH_STAGE ${CMAKE_BINARY_DIR}/package/kesh-${PROJECT_VERSION}-windows-x64)
set(KESH_SETUP ${CMAKE_BINARY_DIR}/kesh-${PROJECT_VERSION}-setup.exe)
set(KESH_ZIP_FILE ${CMAKE_BINARY_DIR}/kesh-${PROJECT_VERSION}-windows-x64.zip)
set(staged ${KESH_STAGE}/kesh.exe ${KESH_STAGE}/kesh-cli.exe ${KESH_STAGE}/README.txt ${KESH_STAGE}/LICENSE.txt
           ${KESH_STAGE}/PORTABLE.txt)
add_custom_command(
  OUTPUT ${staged}
  COMMAND ${PROJECT_SOURCE_DIR}/cmake/windows-stage.sh ${KESH_STAGE} ${KESH_STRIP} $<TARGET_FILE:kesh>
          $<TARGET_FILE:kesh-cli> ${PROJECT_SOURCE_DIR}
  DEPENDS kesh kesh-cli ${PROJECT_SOURCE_DIR}/cmake/windows-stage.sh ${PROJECT_SOURCE_DIR}/README.md
          ${PROJECT_SOURCE_DIR}/LICENSE ${PROJECT_SOURCE_DIR}/res/windows/PORTABLE.txt
  VERBATIM)

# The size Apps & Features shows, in KiB, is what the installed files take.
add_custom_command(
  OUTPUT ${KESH_SETUP}
  COMMAND sh -c "exec ${KESH_MAKENSIS} -V2 -DVERSION=${PROJECT_VERSION} -DSTAGE=${KESH_STAGE} -DOUTFILE=${KESH_SETUP} -DICON=${KESH_ICO} -DSIZE_KB=$(du -sk ${KESH_STAGE} | cut -f1) ${PROJECT_SOURCE_DIR}/res/windows/kesh.nsi"
  DEPENDS ${staged} ${KESH_ICO} ${PROJECT_SOURCE_DIR}/res/windows/kesh.nsi
  VERBATIM)

add_custom_command(
  OUTPUT ${KESH_ZIP_FILE}
  COMMAND ${CMAKE_COMMAND} -E rm -f ${KESH_ZIP_FILE}
  COMMAND ${KESH_ZIP} -q -r -X ${KESH_ZIP_FILE} kesh-${PROJECT_VERSION}-windows-x64
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/package
  DEPENDS ${staged}
  VERBATIM)
add_custom_target(kesh_windows_package ALL DEPENDS ${KESH_SETUP} ${KESH_ZIP_FILE})
# The tests of the installer and the zip take them from here.
set(KESH_SETUP ${KESH_SETUP} PARENT_SCOPE)
set(KESH_ZIP_FILE ${KESH_ZIP_FILE} PARENT_SCOPE)
