# What `cmake --install` puts where, in the GNU layout under the prefix: the
# shell, the interface for the suite's programs, the documentation with the
# manual page, and the demo with its built programs.
include(GNUInstallDirs)

install(TARGETS kvshell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The C header and the COBOL copybook side by side, so that one -I serves cc and cobc.
install(FILES include/kv_program.h include/kv-launch.cpy
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kvshell)

# The manual page carries the version it belongs to, and is installed
# compressed (gzip -9n: no name or time stamp in it), as man reads it.
configure_file(docs/kvshell.1.in ${PROJECT_BINARY_DIR}/kvshell.1 @ONLY)
find_program(GZIP gzip REQUIRED)
# Keeps the configured page, replaces the copy by its compressed form.
function(kv_gzip_copy source output)
  get_filename_component(folder ${output} DIRECTORY)
  string(REGEX REPLACE "\\.gz$" "" copy ${output})
  add_custom_command(OUTPUT ${output}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${folder}
    COMMAND ${CMAKE_COMMAND} -E copy ${source} ${copy}
    COMMAND ${GZIP} -9nf ${copy}
    DEPENDS ${source}
    VERBATIM)
endfunction()
kv_gzip_copy(${PROJECT_BINARY_DIR}/kvshell.1 ${PROJECT_BINARY_DIR}/man/kvshell.1.gz)
add_custom_target(man_page ALL DEPENDS ${PROJECT_BINARY_DIR}/man/kvshell.1.gz)
install(FILES ${PROJECT_BINARY_DIR}/man/kvshell.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# README names the pages as docs/NAME.md: the same layout below the doc folder.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB KV_DOC_PAGES CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/docs/*.md)
install(FILES ${KV_DOC_PAGES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# The demo as run-demo expects it: data/ with the compiled help file beside
# run-demo itself; the built programs, which are machine code, in
# programs/<set>/ under lib/kvshell/demo (run-demo finds them there from its
# own folder).
set(KV_DEMO_DESTINATION ${CMAKE_INSTALL_DATADIR}/kvshell/demo)
set(KV_DEMO_PROGRAMS_DESTINATION lib/kvshell/demo/programs)
install(DIRECTORY demo/data/ DESTINATION ${KV_DEMO_DESTINATION}/data)
if(KV_DEMO_HELP_FILE)
  install(FILES ${KV_DEMO_HELP_FILE} DESTINATION ${KV_DEMO_DESTINATION}/data)
endif()
install(PROGRAMS demo/run-demo DESTINATION ${KV_DEMO_DESTINATION})
install(DIRECTORY ${PROJECT_BINARY_DIR}/demo-programs/ DESTINATION ${KV_DEMO_PROGRAMS_DESTINATION}
  FILES_MATCHING PATTERN "*.so")

# The manual page must format without a warning (groff comes with man-db).
find_program(GROFF groff)
if(GROFF AND BUILD_TESTING)
  add_test(NAME docs.man_page COMMAND ${GROFF} -man -ww -z ${PROJECT_BINARY_DIR}/kvshell.1)
  set_tests_properties(docs.man_page PROPERTIES FAIL_REGULAR_EXPRESSION ".")
endif()
