# The Debian package: `make package` (a Release build) makes
# kvshell_<version>_amd64.deb of what cmake/install.cmake installs.
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvshell)
set(CPACK_PACKAGE_CONTACT "kvshell maintainers <maintainers@kvshell.invalid>"
  CACHE STRING "Maintainer of the Debian package: a site that packages its own build puts itself here")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "start-up shell of the payroll and personnel suite")
set(CPACK_PACKAGE_DESCRIPTION
  "kvshell preloads the suite's modules, settles where the data lies, runs the
main dialog, and from it launches the suite's programs by name. It includes
the interface for the suite's C and COBOL programs, the manual page kvshell(1)
and a demo (/usr/share/kvshell/demo/run-demo).")
# A package of upstream sources: its own Debian revision, and so a changelog.Debian.gz.
set(KV_DEBIAN_REVISION 1)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KV_DEBIAN_REVISION})
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION misc)
set(CPACK_STRIP_FILES TRUE)
# Depends and Recommends come from the files in the package, once they are
# staged (the script says why not from CPack's own dpkg-shlibdeps run).
set(CPACK_KV_SHELL_DIR ${CMAKE_INSTALL_BINDIR})
set(CPACK_KV_DEMO_PROGRAMS_DIR ${KV_DEMO_PROGRAMS_DESTINATION})
# CPACK_STRIP_FILES strips the targets only: the same script strips the
# demo's modules, COBOL ones included.
set(CPACK_KV_STRIP ${CMAKE_STRIP})
# The help file reader, which kvshell loads by name rather than links.
set(CPACK_KV_LOADED_LIBRARIES ${CHM_LIBRARY_FILE})
set(CPACK_PRE_BUILD_SCRIPTS ${PROJECT_SOURCE_DIR}/cmake/package-depends.cmake)

# What Debian asks of every package's documentation folder: the copyright in
# its machine-readable format and the package's changelog, compressed.
set(KV_PACKAGE_CONTACT ${CPACK_PACKAGE_CONTACT})
configure_file(cmake/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
kv_gzip_copy(${PROJECT_BINARY_DIR}/debian/changelog ${PROJECT_BINARY_DIR}/debian/doc/changelog.Debian.gz)
add_custom_target(debian_changelog ALL DEPENDS ${PROJECT_BINARY_DIR}/debian/doc/changelog.Debian.gz)
install(FILES ${PROJECT_BINARY_DIR}/debian/doc/changelog.Debian.gz cmake/debian/copyright
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
include(CPack)
