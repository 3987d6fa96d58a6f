# Copies the page (INPUT) to OUTPUT with the build's VERSION in place of @STRIPEMIX_VERSION@ and
# the early words' table (EARLY_WORDS, made by stripemix-pocompile --pick) in place of its marker.
file(READ "${INPUT}" page)
string(REPLACE "@STRIPEMIX_VERSION@" "${VERSION}" page "${page}")
file(READ "${EARLY_WORDS}" words)
string(FIND "${page}" "/*early-words*/[]" marker)
if(marker EQUAL -1)
  message(FATAL_ERROR "${INPUT} has lost its /*early-words*/[] marker")
endif()
string(REPLACE "/*early-words*/[]" "${words}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
