# CPack pre-build script: strips the demo's modules, then works out the
# Debian package's Depends and Recommends with dpkg-shlibdeps from the files
# as they are staged.
# - Depends: what kvshell itself links (the C library; ncurses and the C++
#   run-time too when they are not linked in, see KV_STATIC_RUNTIME).
# - Recommends: what the demo's programs link, the COBOL run-time above all.
#   kvshell loads that run-time only when a COBOL module needs it, so a site
#   without COBOL programs does without it.
# - Depends too: the libraries kvshell loads by name when it first needs
#   them (chmlib, for the help view), whose packages dpkg-shlibdeps cannot see.
# CPack's own CPACK_DEBIAN_PACKAGE_SHLIBDEPS cannot tell the two apart: it
# would make the COBOL run-time a Depends.
set(root "${CPACK_TEMPORARY_DIRECTORY}${CPACK_PACKAGING_INSTALL_PREFIX}")
file(GLOB_RECURSE shell_files LIST_DIRECTORIES false "${root}/${CPACK_KV_SHELL_DIR}/*")
file(GLOB_RECURSE demo_programs LIST_DIRECTORIES false "${root}/${CPACK_KV_DEMO_PROGRAMS_DIR}/*.so")
if(NOT shell_files OR NOT demo_programs)
  message(FATAL_ERROR "package-depends: nothing staged in ${root}/${CPACK_KV_SHELL_DIR} "
                      "or ${root}/${CPACK_KV_DEMO_PROGRAMS_DIR}")
endif()

# The demo's modules go in stripped, as the shell itself does.
execute_process(COMMAND ${CPACK_KV_STRIP} --strip-unneeded ${demo_programs} RESULT_VARIABLE stripped)
if(NOT stripped EQUAL 0)
  message(FATAL_ERROR "package-depends: ${CPACK_KV_STRIP} could not strip the demo's modules")
endif()

# dpkg-shlibdeps wants a debian/control in the folder it runs in; an empty one does.
set(work "${CPACK_TOPLEVEL_DIRECTORY}/shlibdeps")
file(WRITE "${work}/debian/control" "")
execute_process(
  COMMAND dpkg-shlibdeps -O ${shell_files} -dRecommends ${demo_programs}
  WORKING_DIRECTORY "${work}"
  OUTPUT_VARIABLE substvars
  ERROR_VARIABLE diagnostics
  RESULT_VARIABLE status)
file(REMOVE_RECURSE "${work}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "package-depends: dpkg-shlibdeps failed:\n${diagnostics}")
endif()

string(REGEX MATCH "shlibs:Depends=([^\n]*)" found "${substvars}")
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${CMAKE_MATCH_1}")
foreach(library ${CPACK_KV_LOADED_LIBRARIES})
  execute_process(COMMAND dpkg-query --search ${library} OUTPUT_VARIABLE owner RESULT_VARIABLE status)
  string(REGEX MATCH "^([^:,]+)" found "${owner}")
  if(NOT status EQUAL 0 OR NOT CMAKE_MATCH_1)
    message(FATAL_ERROR "package-depends: no package holds ${library}, which kvshell loads")
  endif()
  string(APPEND CPACK_DEBIAN_PACKAGE_DEPENDS ", ${CMAKE_MATCH_1}")
endforeach()
string(REGEX MATCH "shlibs:Recommends=([^\n]*)" found "${substvars}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "${CMAKE_MATCH_1}")
message(STATUS "Depends: ${CPACK_DEBIAN_PACKAGE_DEPENDS}; Recommends: ${CPACK_DEBIAN_PACKAGE_RECOMMENDS}")
