# The libraries of a cross build: Debian installs them for this machine only. GoogleTest is
# compiled for the target from Debian's sources; CLI11, nlohmann/json and SimpleIni (which Kesh
# uses without its converters) are headers only and are used from this machine, through a folder
# that holds just them (the rest of /usr/include is this machine's C library, which a cross
# compiler must never see).
set(KESH_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian: googletest)")

set(KESH_HOST_HEADERS ${CMAKE_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${KESH_HOST_HEADERS})
foreach(entry CLI nlohmann SimpleIni.h)
  if(NOT EXISTS /usr/include/${entry})
    message(FATAL_ERROR "/usr/include/${entry} is missing: install libcli11-dev, nlohmann-json3-dev and libsimpleini-dev")
  endif()
  file(CREATE_LINK /usr/include/${entry} ${KESH_HOST_HEADERS}/${entry} SYMBOLIC)
endforeach()

# find_package(CLI11), find_package(nlohmann_json) and find_package(SimpleIni) find these.
foreach(package IN ITEMS "CLI11;CLI11::CLI11" "nlohmann_json;nlohmann_json::nlohmann_json" "SimpleIni;SimpleIni::SimpleIni")
  list(GET package 0 name)
  list(GET package 1 target)
  file(WRITE ${CMAKE_BINARY_DIR}/cross-packages/${name}/${name}Config.cmake
"if(NOT TARGET ${target})
  add_library(${target} INTERFACE IMPORTED)
  set_target_properties(${target} PROPERTIES INTERFACE_INCLUDE_DIRECTORIES \"${KESH_HOST_HEADERS}\")
endif()
")
  set(${name}_DIR ${CMAKE_BINARY_DIR}/cross-packages/${name} CACHE PATH "" FORCE)
endforeach()

if(KESH_BUILD_TESTS)
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  # Its own build makes the targets GTest::gtest, GTest::gtest_main and GTest::gmock.
  add_subdirectory(${KESH_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
endif()

# Qt for Windows, built on this machine by scripts/qt-windows into a cache folder outside the
# clone; its moc, rcc and uic are this machine's, of the same version.
if(KESH_BUILD_GUI)
  set(KESH_QT_RECIPE ${PROJECT_SOURCE_DIR}/scripts/qt-windows ${PROJECT_SOURCE_DIR}/cmake/qt-windows/configure-options)
  set_property(DIRECTORY ${PROJECT_SOURCE_DIR} APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${KESH_QT_RECIPE})
  execute_process(COMMAND ${PROJECT_SOURCE_DIR}/scripts/qt-windows --where
                  OUTPUT_VARIABLE KESH_QT_WINDOWS OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT EXISTS ${KESH_QT_WINDOWS}/.built)
    message(FATAL_ERROR "Qt for Windows is not built yet: run scripts/qt-windows (scripts/build windows does)")
  endif()
  # Searched as a root of the target's tree, as the MinGW folder is.
  list(APPEND CMAKE_FIND_ROOT_PATH ${KESH_QT_WINDOWS})
  list(PREPEND CMAKE_PREFIX_PATH ${KESH_QT_WINDOWS})
  set(QT_HOST_PATH /usr CACHE PATH "The Qt whose tools the Windows build runs" FORCE)
  set(QT_HOST_PATH_CMAKE_DIR /usr/lib/x86_64-linux-gnu/cmake CACHE PATH "" FORCE)
endif()
