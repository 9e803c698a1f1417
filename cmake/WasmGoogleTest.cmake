# GoogleTest for WebAssembly, built from the sources Debian's googletest package installs in
# /usr/src/googletest: no host library can link into a .wasm. Only GoogleTest itself, without
# threads (the tests use none), under the names its package config gives the host build.
set(HEAPDEMO_GOOGLETEST_SOURCE /usr/src/googletest/googletest CACHE PATH
  "GoogleTest's sources, built for WebAssembly")
if(NOT EXISTS ${HEAPDEMO_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${HEAPDEMO_GOOGLETEST_SOURCE} (Debian's googletest)")
endif()
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
add_subdirectory(${HEAPDEMO_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
# Its code is not ours to hold to our warnings.
target_compile_options(gtest PRIVATE -w)
target_compile_options(gtest_main PRIVATE -w)
