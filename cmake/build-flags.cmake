# The flags of the project's own targets, on one INTERFACE target that each of
# them links (kv_link_flags): warnings, warnings as errors, the sanitizers,
# the fuzzer's coverage and, on Windows, static linking. Libraries built from
# source beside them (GoogleTest on Windows) keep their own flags.
add_library(kvshell_flags INTERFACE)
target_compile_options(kvshell_flags INTERFACE -Wall -Wextra)
# Warnings are errors where kvshell is developed (the Makefile and CI turn
# this on), not for whoever builds a release with a compiler we never tried.
option(KV_WERROR "Treat compiler warnings as errors" OFF)
if(KV_WERROR)
  target_compile_options(kvshell_flags INTERFACE -Werror)
endif()

option(KV_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)

# The fuzz harness (clang only): every object carries libFuzzer's coverage and
# the sanitizers; only the fuzzers link libFuzzer itself.
option(KV_FUZZ "Build the libFuzzer harness kvshell_fuzzer (clang)" OFF)
if(KV_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "KV_FUZZ needs clang: configure with CC=clang-14 CXX=clang++-14")
  endif()
  target_compile_options(kvshell_flags INTERFACE -fsanitize=fuzzer-no-link)
endif()

set(KV_SANITIZED OFF)
if(KV_SANITIZE OR KV_FUZZ)
  set(KV_SANITIZED ON)
  target_compile_options(kvshell_flags INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=all
    -fno-omit-frame-pointer)
  target_link_options(kvshell_flags INTERFACE -fsanitize=address,undefined)
endif()

# On Windows every executable and program is linked statically (no mingw
# DLLs to ship).
if(WIN32)
  target_link_options(kvshell_flags INTERFACE -static)
endif()

function(kv_link_flags)
  foreach(target ${ARGN})
    target_link_libraries(${target} PRIVATE kvshell_flags)
  endforeach()
endfunction()
