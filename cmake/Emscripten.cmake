# The WebAssembly build (the wasm preset, Debian's emscripten): the plain libraries and their
# unit tests, run by ctest under node.

# WebAssembly's own exceptions: a third of the code size of the JavaScript emulation and faster;
# node 18 and 20 and Chromium run them. Every object must use the same model, so it is set for
# the whole build, at compile and at link time.
add_compile_options(-fwasm-exceptions)
add_link_options(-fwasm-exceptions)

# Test programs for node: the .wasm embedded in the .js (node's fetch cannot load the file
# the generated loader asks for by path), the heap grown on demand (the random suites outgrow
# the default 16 MiB), and the host's files seen as they are (NODERAWFS), so that the tests
# read their saved tables where the sources keep them.
set(HEAPDEMO_WASM_TEST_LINK_OPTIONS -sENVIRONMENT=node -sSINGLE_FILE=1 -sALLOW_MEMORY_GROWTH=1
  -sNODERAWFS=1)

# emcmake hands ctest `node --experimental-wasm-threads`, a flag that node 20 refuses; nothing
# here uses threads, so node runs the tests as it is.
if(CMAKE_CROSSCOMPILING_EMULATOR MATCHES "--experimental-wasm-threads")
  list(REMOVE_ITEM CMAKE_CROSSCOMPILING_EMULATOR --experimental-wasm-threads)
  set(CMAKE_CROSSCOMPILING_EMULATOR "${CMAKE_CROSSCOMPILING_EMULATOR}" CACHE FILEPATH
    "Runs the WebAssembly test programs" FORCE)
endif()
if(NOT CMAKE_CROSSCOMPILING_EMULATOR)
  message(FATAL_ERROR "The WebAssembly tests need node (Debian's nodejs) to run")
endif()
