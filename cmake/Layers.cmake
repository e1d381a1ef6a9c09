# The layers of src/: each folder is one target, and its headers are reached as "<folder>/<Header>.h"
# by that target and by those that link it, nobody else. Its include folder in the build holds a
# link to its own source folder only, so that an include the link graph does not allow fails to
# compile; the layer check then keeps the link graph itself pointing down (tools/layers).

# Makes target the layer of the source folder it is declared in.
function(kesh_layer target)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(exposed ${PROJECT_BINARY_DIR}/layers/include/${folder})
  get_filename_component(parent ${exposed}/${folder} DIRECTORY)
  file(MAKE_DIRECTORY ${parent})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${exposed}/${folder} SYMBOLIC)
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
