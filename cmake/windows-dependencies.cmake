# What the Windows cross build takes from the build machine's Debian packages.
#
# Header-only libraries (libsimpleini-dev, nlohmann-json3-dev) are copied out
# of /usr/include into the build tree, so that the cross compiler never sees
# the build machine's C library headers beside them.
set(KV_BUILD_MACHINE_INCLUDE /usr/include CACHE PATH "Where the build machine's header-only libraries lie")
set(KV_COPIED_HEADERS ${PROJECT_BINARY_DIR}/build-machine-headers)
file(COPY ${KV_BUILD_MACHINE_INCLUDE}/SimpleIni.h DESTINATION ${KV_COPIED_HEADERS})
file(COPY ${KV_BUILD_MACHINE_INCLUDE}/nlohmann DESTINATION ${KV_COPIED_HEADERS})
set(SIMPLEINI_INCLUDE_DIRS ${KV_COPIED_HEADERS})
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_include_directories(nlohmann_json::nlohmann_json INTERFACE ${KV_COPIED_HEADERS})

# GoogleTest and GoogleMock built for the target from Debian's source package
# (googletest), with their own flags, for the tests only.
if(BUILD_TESTING)
  set(KV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian package googletest)")
  set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
  set(gtest_force_shared_crt ON CACHE BOOL "" FORCE)
  add_subdirectory(${KV_GOOGLETEST_SOURCE} ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
  foreach(library gtest gmock gtest_main)
    if(NOT TARGET GTest::${library})
      add_library(GTest::${library} ALIAS ${library})
    endif()
  endforeach()
endif()

# The tests run under Wine (scripts/wine-test-run) when built on Linux; paths
# compiled into them are then Windows paths to the same files (Wine's drive
# Z: is the build machine's root).
if(CMAKE_HOST_UNIX)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/scripts/wine-test-run)
  set(KV_TARGET_PATH_PREFIX "Z:")
endif()

# The COBOL run-time for Windows (libcob-4.dll, its import library and
# headers, cobcrun.exe), cross-built from Debian's sources by
# scripts/build-cobol-windows into this cache, which `make windows` fills first.
if(DEFINED ENV{KV_COBOL_WINDOWS_CACHE})
  set(KV_COBOL_WINDOWS_CACHE_DEFAULT $ENV{KV_COBOL_WINDOWS_CACHE})
elseif(DEFINED ENV{XDG_CACHE_HOME})
  set(KV_COBOL_WINDOWS_CACHE_DEFAULT $ENV{XDG_CACHE_HOME}/kvshell-build/cobol-windows)
else()
  set(KV_COBOL_WINDOWS_CACHE_DEFAULT $ENV{HOME}/.cache/kvshell-build/cobol-windows)
endif()
set(KV_COBOL_WINDOWS_CACHE ${KV_COBOL_WINDOWS_CACHE_DEFAULT} CACHE PATH
  "Where scripts/build-cobol-windows left the COBOL run-time for Windows")
set(KV_COBOL_WINDOWS_RUNTIME ${KV_COBOL_WINDOWS_CACHE}/prefix)
if(NOT EXISTS ${KV_COBOL_WINDOWS_RUNTIME}/include/libcob.h OR NOT EXISTS ${KV_COBOL_WINDOWS_RUNTIME}/bin/libcob-4.dll
   OR NOT EXISTS ${KV_COBOL_WINDOWS_RUNTIME}/bin/cobcrun.exe)
  message(FATAL_ERROR "No COBOL run-time for Windows in ${KV_COBOL_WINDOWS_CACHE}: "
    "run scripts/build-cobol-windows (scripts/install-deps --windows does)")
endif()
# kvshell.exe itself only needs the headers; the DLLs lie beside it, where
# the modules find them, and so does cobcrun.exe, which runs a module by hand.
set(KV_COBOL_INCLUDE_DIRS ${KV_COBOL_WINDOWS_RUNTIME}/include)
set(KV_COBOL_RUNTIME_DLL ${KV_COBOL_WINDOWS_RUNTIME}/bin/libcob-4.dll)
set(KV_COBOL_RUNTIME_FILES ${KV_COBOL_RUNTIME_DLL} ${KV_COBOL_WINDOWS_RUNTIME}/bin/libwinpthread-1.dll
  ${KV_COBOL_WINDOWS_RUNTIME}/bin/cobcrun.exe)
