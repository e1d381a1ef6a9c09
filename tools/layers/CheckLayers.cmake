# Fails when a file under SOURCE_DIR (the src folder) includes a header of a layer above its own,
# or when a layer built without Qt includes a Qt header. Run as
#   cmake -DSOURCE_DIR=<src folder> -P CheckLayers.cmake
cmake_minimum_required(VERSION 3.25)

if(NOT IS_DIRECTORY "${SOURCE_DIR}")
  message(FATAL_ERROR "SOURCE_DIR must name the src folder (given: '${SOURCE_DIR}')")
endif()

# The layers below each one, which it may include besides itself. The hero and castle editors are
# siblings; the command line stands beside the desktop program, on the file and overview layers.
set(below_game "")
set(below_savegame game)
set(below_overview game savegame)
set(below_dialogs game savegame)
set(below_army game savegame dialogs)
set(below_hero game savegame dialogs army)
set(below_castle game savegame dialogs army)
set(below_app game savegame overview dialogs army hero castle)
set(below_cli game savegame overview)
set(layers game savegame overview dialogs army hero castle app cli)
# Built also without the desktop program: standard C++ only.
set(without_qt game savegame overview cli)

set(faults "")
file(GLOB folders LIST_DIRECTORIES true RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/*")
foreach(layer IN LISTS folders)
  if(NOT IS_DIRECTORY "${SOURCE_DIR}/${layer}")
    continue()
  endif()
  if(NOT layer IN_LIST layers)
    list(APPEND faults "${layer}/ is no known layer: give it its place in ${CMAKE_CURRENT_LIST_FILE}")
    continue()
  endif()
  file(GLOB_RECURSE files RELATIVE "${SOURCE_DIR}" "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.hpp"
       "${SOURCE_DIR}/${layer}/*.cpp")
  foreach(file IN LISTS files)
    file(STRINGS "${SOURCE_DIR}/${file}" lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line IN LISTS lines)
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]*)[>\"].*$" "\\1" header "${line}")
      string(REGEX REPLACE "^(\\.\\./)+" "" header "${header}")
      if(header MATCHES "^([A-Za-z_]+)/" AND CMAKE_MATCH_1 IN_LIST layers)
        set(target "${CMAKE_MATCH_1}")
        if(NOT target STREQUAL layer AND NOT target IN_LIST below_${layer})
          list(APPEND faults "${file} includes ${header}: ${layer} may not use ${target}")
        endif()
      elseif(layer IN_LIST without_qt AND line MATCHES "<Qt?[A-Z][A-Za-z]*(/|>)")
        list(APPEND faults "${file} includes ${header}: ${layer} is built without Qt")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  list(LENGTH faults count)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "${count} include(s) against the layers:\n  ${text}")
endif()
