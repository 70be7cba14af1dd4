# What `cmake --install` puts where, in the GNU layout under the prefix: the
# shell, the interface for the suite's programs, the documentation with the
# manual page, and the demo with its built programs.
include(GNUInstallDirs)

install(TARGETS kvshell RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

# The C header and the COBOL copybook side by side, so that one -I serves cc and cobc.
install(FILES include/kv_program.h include/kv-launch.cpy
  DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kvshell)

# The manual page carries the version it belongs to.
configure_file(docs/kvshell.1 ${CMAKE_BINARY_DIR}/kvshell.1 @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/kvshell.1 DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# README names the pages as docs/NAME.md: the same layout below the doc folder.
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DOCDIR})
file(GLOB KV_DOC_PAGES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/docs/*.md)
install(FILES ${KV_DOC_PAGES} DESTINATION ${CMAKE_INSTALL_DOCDIR}/docs)

# The demo as run-demo expects it: data/ with the compiled help file, and the built programs
# in programs/<set>/, beside run-demo itself.
set(KV_DEMO_DESTINATION ${CMAKE_INSTALL_DATADIR}/kvshell/demo)
install(DIRECTORY demo/data/ DESTINATION ${KV_DEMO_DESTINATION}/data)
if(KV_DEMO_HELP_FILE)
  install(FILES ${KV_DEMO_HELP_FILE} DESTINATION ${KV_DEMO_DESTINATION}/data)
endif()
install(PROGRAMS demo/run-demo DESTINATION ${KV_DEMO_DESTINATION})
install(DIRECTORY ${CMAKE_BINARY_DIR}/demo-programs/ DESTINATION ${KV_DEMO_DESTINATION}/programs
  FILES_MATCHING PATTERN "*.so")

# The manual page must format without a warning (groff comes with man-db).
find_program(GROFF groff)
if(GROFF)
  add_test(NAME docs.man_page COMMAND ${GROFF} -man -ww -z ${CMAKE_BINARY_DIR}/kvshell.1)
  set_tests_properties(docs.man_page PROPERTIES FAIL_REGULAR_EXPRESSION ".")
endif()
