# The layers of src/: each folder is one target, and its headers are reached as "<folder>/<Header>.h"
# by that target and by those that link it, nobody else. A folder of a layer may be a layer of its
# own, app/history say, whose headers are "app/history/<Header>.h". Its include folder in the build
# holds a link to its own source folder only (or, for a layer that holds layers, to each of its own
# headers), so that an include the link graph does not allow fails to compile; the layer check then
# keeps the link graph itself pointing down (tools/layers).

# Makes target the layer of the source folder it is declared in.
function(kesh_layer target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(exposed ${PROJECT_BINARY_DIR}/layers/include/${folder})
  get_filename_component(parent ${exposed}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  set(holds_layers FALSE)
  file(GLOB entries LIST_DIRECTORIES true ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(entry IN LISTS entries)
    if(IS_DIRECTORY ${entry})
      set(holds_layers TRUE)
    endif()
  endforeach()
  if(holds_layers)
    # Its folders are layers of their own, which it may not pass on: its headers are linked alone.
    if(IS_SYMLINK ${exposed}/${folder})
      file(REMOVE ${exposed}/${folder})
    endif()
    file(MAKE_DIRECTORY ${exposed}/${folder})
    file(GLOB headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(header IN LISTS headers)
      get_filename_component(name ${header} NAME)
      file(CREATE_LINK ${header} ${exposed}/${folder}/${name} SYMBOLIC)
    endforeach()
  else()
    file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${exposed}/${folder} SYMBOLIC)
  endif()
  target_include_directories(${target} PUBLIC ${exposed})
  set_target_properties(${target} PROPERTIES KESH_LAYER ${folder})
  set_property(GLOBAL APPEND PROPERTY KESH_LAYER_TARGETS ${target})
endfunction()

# Writes each layer's folder and the layers it links, one "folder=linked,..." line each, for the
# layer check.
function(kesh_write_layer_links file)
  get_property(targets GLOBAL PROPERTY KESH_LAYER_TARGETS)
  set(text "")
  foreach(target IN LISTS targets)
    get_target_property(folder ${target} KESH_LAYER)
    get_target_property(libraries ${target} LINK_LIBRARIES)
    set(linked "")
    foreach(library IN LISTS libraries)
      if(TARGET ${library})
        get_target_property(below ${library} KESH_LAYER)
        if(below)
          list(APPEND linked ${below})
        endif()
      endif()
    endforeach()
    list(JOIN linked "," linked)
    string(APPEND text "${folder}=${linked}\n")
  endforeach()
  file(WRITE ${file} "${text}")
endfunction()
