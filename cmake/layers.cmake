# The layers of src/, one static library each (kvshell_<layer>), from the
# bottom up; each links the one below it, so a call that runs upward does not
# link. Each sees its own folder and the folders below it only, through an
# include view in the build tree (a folder of links to them): an include that
# runs upward does not compile. README.md's layout lists the same order, and
# tests/layers checks every include against it, the tests' too.
#
# kv_layer(NAME [POSIX folder...] [WINDOWS folder...] [EXCLUDE file...])
#   The sources of src/NAME, recursively, without the unit tests; a folder
#   listed under POSIX or WINDOWS (relative to src/) is built on that system
#   only.
set(KV_LAYER_BELOW "")
# (The source folder's path is compared as text, never as a pattern: it may
# hold characters such as "+".)
set(KV_OTHER_SYSTEM_FOLDERS "")
set(KV_LAYER_VIEWS ${PROJECT_BINARY_DIR}/layer-views)

# Removes from the list `sources_var` the files under src/<folder>/.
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
  cmake_parse_arguments(PARSE_ARGV 1 layer "" "" "POSIX;WINDOWS;EXCLUDE")
  if(WIN32)
    set(this_system ${layer_WINDOWS})
    set(other_system ${layer_POSIX})
  else()
    set(this_system ${layer_POSIX})
    set(other_system ${layer_WINDOWS})
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/${name}/*.cpp)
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

  # The view: this layer's folder and every folder below it.
  set(view ${KV_LAYER_VIEWS}/${name})
  file(MAKE_DIRECTORY ${view})
  foreach(visible ${name} ${KV_LAYER_BELOW})
    if(NOT EXISTS ${view}/${visible})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/src/${visible} ${view}/${visible} SYMBOLIC COPY_ON_ERROR)
    endif()
  endforeach()

  set(target kvshell_${name})
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${view} ${PROJECT_SOURCE_DIR}/include)
  kv_link_flags(${target})
  if(KV_LAYER_BELOW)
    list(GET KV_LAYER_BELOW 0 below)
    target_link_libraries(${target} PUBLIC kvshell_${below})
  endif()
  set(KV_LAYER_BELOW ${name} ${KV_LAYER_BELOW} PARENT_SCOPE)
  list(APPEND KV_OTHER_SYSTEM_FOLDERS ${other_system})
  set(KV_OTHER_SYSTEM_FOLDERS ${KV_OTHER_SYSTEM_FOLDERS} PARENT_SCOPE)
endfunction()
