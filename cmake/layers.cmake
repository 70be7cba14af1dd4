# The layers of src/, one static library each (kvshell_<layer>). Each lists
# the layers it may see (SEES): it links their libraries and sees their
# folders, and nothing else, through an include view in the build tree (a
# folder of links to them), so an include of a layer it does not list does
# not compile and a call into one does not link. tests/layers reads the same
# calls of CMakeLists.txt and checks every include against them, the
# tests' too.
#
# kv_layer(NAME [FOLDER folder] [SEES layer...] [POSIX folder...]
#          [WINDOWS folder...] [EXCLUDE file...])
#   The sources of src/FOLDER (NAME unless given), recursively, without the
#   unit tests; a folder listed under POSIX or WINDOWS (relative to src/) is
#   built on that system only. The layers SEES names must have been declared
#   before, and what they see must be seen here too.
# (The source folder's path is compared as text, never as a pattern: it may
# hold characters such as "+".)
set(KV_OTHER_SYSTEM_FOLDERS "")
set(KV_LAYER_VIEWS ${PROJECT_BINARY_DIR}/layer-views)

function(kv_remove_under sources_var folder)
  set(kept)
  foreach(file ${${sources_var}})
    string(FIND "${file}" "${PROJECT_SOURCE_DIR}/src/${folder}/" at)
    if(NOT at EQUAL 0)
      list(APPEND kept ${file})
    endif()
  endforeach()
  set(${sources_var} ${kept} PARENT_SCOPE)
endfunction()

function(kv_layer name)
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "FOLDER" "SEES;POSIX;WINDOWS;EXCLUDE")
  if(NOT layer_FOLDER)
    set(layer_FOLDER ${name})
  endif()
  if(WIN32)
    set(this_system ${layer_WINDOWS})
    set(other_system ${layer_POSIX})
  else()
    set(this_system ${layer_POSIX})
    set(other_system ${layer_WINDOWS})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${layer_FOLDER}/*.cpp)
  list(FILTER sources EXCLUDE REGEX "_test\\.cpp$")
  foreach(folder ${this_system} ${other_system})
    kv_remove_under(sources ${folder})
  endforeach()
  foreach(folder ${this_system})
    file(GLOB_RECURSE system_sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${folder}/*.cpp)
    list(FILTER system_sources EXCLUDE REGEX "_test\\.cpp$")
    list(APPEND sources ${system_sources})
  endforeach()
  foreach(file ${layer_EXCLUDE})
    list(REMOVE_ITEM sources ${PROJECT_SOURCE_DIR}/src/${file})
  endforeach()

  # What it sees must be closed: a header of a layer it sees includes that
  # layer's own, which must resolve here too.
  foreach(seen ${layer_SEES})
    if(NOT DEFINED KV_LAYER_FOLDER_${seen})
      message(FATAL_ERROR "layer ${name} sees ${seen}, which is not declared before it")
    endif()
    foreach(beyond ${KV_LAYER_SEES_${seen}})
      if(NOT beyond IN_LIST layer_SEES)
        message(FATAL_ERROR "layer ${name} sees ${seen}, which sees ${beyond}: ${name} must list it too")
      endif()
    endforeach()
  endforeach()

  # The view: this layer's folder and the folders of the layers it sees.
  set(view ${KV_LAYER_VIEWS}/${name})
  foreach(visible ${name} ${layer_SEES})
    if(visible STREQUAL name)
      set(folder ${layer_FOLDER})
    else()
      set(folder ${KV_LAYER_FOLDER_${visible}})
    endif()
    get_filename_component(parent ${view}/${folder} DIRECTORY)
    file(MAKE_DIRECTORY ${parent})
    if(NOT EXISTS ${view}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${folder} ${view}/${folder} SYMBOLIC COPY_ON_ERROR)
    endif()
  endforeach()

  set(target kvshell_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view} ${PROJECT_SOURCE_DIR}/include)
  kv_link_flags(${target})
  foreach(seen ${layer_SEES})
    target_link_libraries(${target} PUBLIC kvshell_${seen})
  endforeach()
  set(KV_LAYER_FOLDER_${name} ${layer_FOLDER} PARENT_SCOPE)
  set(KV_LAYER_SEES_${name} ${layer_SEES} PARENT_SCOPE)
  list(APPEND KV_OTHER_SYSTEM_FOLDERS ${other_system})
  set(KV_OTHER_SYSTEM_FOLDERS ${KV_OTHER_SYSTEM_FOLDERS} PARENT_SCOPE)
endfunction()
