# Runs stripemix-pocompile --pick (POCOMPILE) on the page-words fixture (PO) into OUT and checks
# the table: English first, the translation kept in UTF-8 with its quote, backslash and "<"
# escaped (it stands inside the page's script), "" for the untranslated and the fuzzy.
execute_process(COMMAND ${POCOMPILE} --pick ${OUT} "Loading…" "No WebAssembly." "Reload the page." -- ${PO}
                RESULT_VARIABLE result ERROR_VARIABLE error)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "--pick failed: ${error}")
endif()
file(READ ${OUT} table)
set(want "[[\"en\",\"Loading…\",\"No WebAssembly.\",\"Reload the page.\"],\n[\"ja\",\"読み込み中…\\u003c/script>\\u0022\\u005c\",\"\",\"\"]]")
if(NOT table STREQUAL want)
  message(FATAL_ERROR "the table is\n${table}\nnot\n${want}")
endif()
