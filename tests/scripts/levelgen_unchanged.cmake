# Runs the catalogue tool with its default seed and compares what it writes with the
# catalogue source.
execute_process(COMMAND ${LEVELGEN} --out ${OUT} RESULT_VARIABLE rc ERROR_QUIET)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "stripemix-levelgen failed (${rc})")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUT} ${EXPECTED} RESULT_VARIABLE same)
if(NOT same EQUAL 0)
  message(FATAL_ERROR "stripemix-levelgen no longer writes ${EXPECTED} as it stands")
endif()
