# Runs one example script of the help pages through heapdemo-cli, which writes the pictures
# that the script's render commands name into OUTPUT_DIR; the status texts are not wanted.
# cmake -DCLI=<heapdemo-cli> -DSCRIPT=<file.txt> -DOUTPUT_DIR=<folder> -P render_example.cmake
# With -DLANGUAGE=<xx> the script runs in that language in a folder of its own, and each
# picture it writes lands in OUTPUT_DIR with _<xx> before its extension: the pictures with
# words get one file per language from one script.
set(options)
set(workdir ${OUTPUT_DIR})
if(LANGUAGE)
  set(options --lang ${LANGUAGE})
  # One folder per script and language: the examples are drawn side by side.
  get_filename_component(name ${SCRIPT} NAME_WE)
  set(workdir ${OUTPUT_DIR}/${name}-${LANGUAGE})
endif()
file(MAKE_DIRECTORY ${workdir})
execute_process(
  COMMAND ${CLI} ${options} ${SCRIPT}
  WORKING_DIRECTORY ${workdir}
  RESULT_VARIABLE result
  OUTPUT_QUIET
  ERROR_VARIABLE errors)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${SCRIPT}: heapdemo-cli failed (${result}): ${errors}")
endif()
if(LANGUAGE)
  file(GLOB pictures ${workdir}/*)
  foreach(picture IN LISTS pictures)
    get_filename_component(stem ${picture} NAME_WLE)
    get_filename_component(extension ${picture} LAST_EXT)
    file(RENAME ${picture} ${OUTPUT_DIR}/${stem}_${LANGUAGE}${extension})
  endforeach()
  file(REMOVE_RECURSE ${workdir})
endif()
