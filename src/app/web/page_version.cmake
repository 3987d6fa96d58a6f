# Copies the page (INPUT) to OUTPUT with the build's VERSION in place of @STRIPEMIX_VERSION@.
file(READ "${INPUT}" page)
string(REPLACE "@STRIPEMIX_VERSION@" "${VERSION}" page "${page}")
file(WRITE "${OUTPUT}" "${page}")
