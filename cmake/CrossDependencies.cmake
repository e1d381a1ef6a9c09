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
