# Turns a font file into a C++ source holding its bytes as NAME and NAMESize: cmake
# -DINPUT=font.ttf -DOUTPUT=EmbeddedFont.cpp [-DNAME=kEmbeddedFont] -P embed_font.cmake. Runs at
# build time, so no font file is kept in the repository and the same source compiles natively
# and for the web.
if(NOT EXISTS "${INPUT}")
  message(FATAL_ERROR "embed_font: ${INPUT} not found")
endif()
if(NOT NAME)
  set(NAME kEmbeddedFont)
endif()
file(READ "${INPUT}" hex HEX)
string(LENGTH "${hex}" hexLength)
math(EXPR byteCount "${hexLength} / 2")
string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," bytes "${hex}")
file(WRITE "${OUTPUT}.tmp"
  "// Generated at build time from ${INPUT}; do not edit.\n"
  "#include \"platform/gl/EmbeddedFont.h\"\n\n"
  "extern const unsigned char ${NAME}[];\n"
  "extern const unsigned long ${NAME}Size;\n"
  "const unsigned char ${NAME}[] = {${bytes}};\n"
  "const unsigned long ${NAME}Size = ${byteCount};\n")
file(RENAME "${OUTPUT}.tmp" "${OUTPUT}")
