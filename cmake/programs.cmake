# How the suite's programs are built, as a site builds its own: C programs
# (shared objects, or DLLs on Windows) and COBOL programs (cobc), and the
# executables that load them (kv_program_host).

# An executable that loads the suite's programs: it exports kv_call and
# kv_cancel, and the COBOL run-time's CALL and CANCEL functions that the
# shell defines for the modules it loads (the bridge, linked whole since
# nothing of kvshell calls it), and nothing else.
function(kv_program_host target)
  if(WIN32)
    # kv_call and kv_cancel only: programs find them with GetProcAddress.
    target_link_options(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/host/runtime/exported_symbols.def)
    set_target_properties(${target} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/host/runtime/exported_symbols.def)
    return()
  endif()
  target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/src/host/runtime/cobol/posix/cobol_bridge.cpp)
  target_link_options(${target} PRIVATE -Wl,--dynamic-list=${PROJECT_SOURCE_DIR}/src/host/runtime/exported_symbols.list)
  set_target_properties(${target} PROPERTIES LINK_DEPENDS ${PROJECT_SOURCE_DIR}/src/host/runtime/exported_symbols.list)
endfunction()

# Shared-object programs: every <folder>/<set>/<NAME>.c becomes <NAME>.so in
# <binary dir>/<output>/<set>, the file name exactly as the source's.
function(add_program_folder folder output)
  file(GLOB_RECURSE program_sources CONFIGURE_DEPENDS ${folder}/*.c)
  foreach(source ${program_sources})
    get_filename_component(name ${source} NAME_WE)
    get_filename_component(dir ${source} DIRECTORY)
    file(RELATIVE_PATH set ${folder} ${dir})
    string(MAKE_C_IDENTIFIER "${output}_${set}_${name}" target)
    add_library(${target} MODULE ${source})
    target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/include)
    kv_link_flags(${target})
    set_target_properties(${target} PROPERTIES
      PREFIX "" OUTPUT_NAME ${name}
      C_VISIBILITY_PRESET hidden
      LIBRARY_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/${output}/${set})
    list(APPEND targets ${target})
  endforeach()
  set(${output}_TARGETS ${targets} PARENT_SCOPE)
endfunction()

# COBOL programs: every <folder>/<set>/<NAME>.cob becomes <NAME>.so in
# <binary dir>/<output>/<set>, compiled as a site compiles the suite's
# programs (cobc -m; on Windows scripts/cobc-windows, which makes NAME.dll),
# with include/ (kv-launch.cpy) and the source's own folder on the copybook
# path. The sources of a folder <set>/<NAME>.module become one module
# <NAME>.so instead (cobc -b). <folder>/kinds/<set>/hrsub.cob also becomes the
# executable hrsub-direct (cobc -x; hrsub-direct.exe on Windows): the same
# program run without kvshell. On Windows scripts/cobc-windows takes cobc's
# place for all three (-m, -b, -x).
find_program(COBC cobc)
if(WIN32)
  set(KV_COBOL_COMPILE ${CMAKE_COMMAND} -E env KV_COBOL_WINDOWS_CACHE=${KV_COBOL_WINDOWS_CACHE}
    ${PROJECT_SOURCE_DIR}/scripts/cobc-windows)
  set(KV_COBOL_DEPENDS ${PROJECT_SOURCE_DIR}/scripts/cobc-windows ${KV_COBOL_RUNTIME_DLL})
else()
  set(KV_COBOL_COMPILE ${COBC})
  set(KV_COBOL_DEPENDS)
endif()
function(add_cobol_build output sources dir options)
  add_custom_command(OUTPUT ${output}
    COMMAND ${KV_COBOL_COMPILE} ${options} -I ${PROJECT_SOURCE_DIR}/include -I ${dir} -o ${output} ${sources}
    DEPENDS ${sources} ${PROJECT_SOURCE_DIR}/include/kv-launch.cpy ${copybooks} ${KV_COBOL_DEPENDS}
    VERBATIM)
endfunction()

function(add_cobol_folder folder output)
  if(NOT COBC)
    message(FATAL_ERROR "cobc (GnuCOBOL, Debian gnucobol3) is needed to build the COBOL programs")
  endif()
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cob)
  file(GLOB_RECURSE copybooks CONFIGURE_DEPENDS ${folder}/*.cpy)
  set(built)
  foreach(source ${sources})
    get_filename_component(name ${source} NAME_WE)
    get_filename_component(dir ${source} DIRECTORY)
    if(dir MATCHES "\\.module$")
      get_filename_component(name ${dir} NAME_WE)
      get_filename_component(dir ${dir} DIRECTORY)
      file(GLOB bundled ${dir}/${name}.module/*.cob)
      set(options -b)
    else()
      set(bundled ${source})
      set(options -m)
    endif()
    file(RELATIVE_PATH set ${folder} ${dir})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${output}/${set})
    set(module ${PROJECT_BINARY_DIR}/${output}/${set}/${name}${CMAKE_SHARED_MODULE_SUFFIX})
    if(NOT module IN_LIST built)
      add_cobol_build(${module} "${bundled}" ${dir} ${options})
      list(APPEND built ${module})
    endif()
    if(set MATCHES "^kinds/" AND name STREQUAL "hrsub")
      set(direct ${PROJECT_BINARY_DIR}/${output}/${set}/hrsub-direct${CMAKE_EXECUTABLE_SUFFIX})
      add_cobol_build(${direct} ${source} ${dir} -x)
      list(APPEND built ${direct})
    endif()
  endforeach()
  string(MAKE_C_IDENTIFIER "${output}_cobol" target)
  add_custom_target(${target} ALL DEPENDS ${built})
  set(${output}_TARGETS ${${output}_TARGETS} ${target} PARENT_SCOPE)
endfunction()

