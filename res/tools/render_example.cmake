# Runs one example script of the help pages through heapdemo-cli, which writes the pictures
# that the script's render commands name into OUTPUT_DIR; the status texts are not wanted.
# cmake -DCLI=<heapdemo-cli> -DSCRIPT=<file.txt> -DOUTPUT_DIR=<folder> -P render_example.cmake
file(MAKE_DIRECTORY ${OUTPUT_DIR})
execute_process(
  COMMAND ${CLI} ${SCRIPT}
  WORKING_DIRECTORY ${OUTPUT_DIR}
  RESULT_VARIABLE result
  OUTPUT_QUIET
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: heapdemo-cli failed (${result}): ${errors}")
endif()
