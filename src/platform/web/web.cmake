# The web build: the shared GL backend compiled by Emscripten, with the browser's own canvas,
# input, storage, log and audio unlock, and the page. Included by src/CMakeLists.txt under
# Emscripten; scripts/web configures it.
if(NOT TARGET stripemix_gl)
  include(${CMAKE_CURRENT_SOURCE_DIR}/platform/gl/gl.cmake)
endif()

file(GLOB WEB_PLATFORM_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
file(GLOB WEB_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/web/*.cpp)
# The page's queries find discs, cells and buttons as the replay tool does.
add_executable(stripemix ${WEB_APP_SOURCES} ${WEB_PLATFORM_SOURCES}
  ${CMAKE_CURRENT_SOURCE_DIR}/app/sim/ScreenPoints.cpp)
target_link_libraries(stripemix PRIVATE stripemix_gl stripemix_headless)

# .js + .wasm beside the page, at the top of the build folder. The page is our own: the
# generated one does not survive the optimizer of this Emscripten.
set_target_properties(stripemix PROPERTIES SUFFIX ".js" RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(stripemix PRIVATE
  -sMIN_WEBGL_VERSION=1 -sMAX_WEBGL_VERSION=1 -lopenal
  -sALLOW_MEMORY_GROWTH=1 -sENVIRONMENT=web -sFILESYSTEM=0
  -sEXPORTED_RUNTIME_METHODS=ccall)
set(WEB_PAGE ${CMAKE_SOURCE_DIR}/web/index.html)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/stripemix.html
  COMMAND ${CMAKE_COMMAND} -E copy ${WEB_PAGE} ${CMAKE_BINARY_DIR}/stripemix.html
  DEPENDS ${WEB_PAGE}
  COMMENT "Copying the page to stripemix.html"
  VERBATIM)
add_custom_target(stripemix_page DEPENDS ${CMAKE_BINARY_DIR}/stripemix.html)
add_dependencies(stripemix stripemix_page)
