# The real backend (a GLFW window, OpenGL ES 2, OpenAL) and the game program `stripemix`.
# Included by src/CMakeLists.txt when STRIPEMIX_GL is ON.
set(STRIPEMIX_FONT_FILE /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf CACHE FILEPATH
    "The TrueType font compiled into the game")
set(GL_DIR ${CMAKE_CURRENT_LIST_DIR})
set(FONT_SOURCE ${CMAKE_CURRENT_BINARY_DIR}/generated/EmbeddedFont.cpp)
add_custom_command(OUTPUT ${FONT_SOURCE}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated
  COMMAND ${CMAKE_COMMAND} -DINPUT=${STRIPEMIX_FONT_FILE} -DOUTPUT=${FONT_SOURCE}
          -P ${GL_DIR}/embed_font.cmake
  DEPENDS ${STRIPEMIX_FONT_FILE} ${GL_DIR}/embed_font.cmake
  COMMENT "Embedding the font ${STRIPEMIX_FONT_FILE}"
  VERBATIM)

# Window and input code per platform; everything else is shared by the native and web builds.
file(GLOB GL_SOURCES CONFIGURE_DEPENDS ${GL_DIR}/*.cpp)
list(FILTER GL_SOURCES EXCLUDE REGEX "/(Glfw[^/]*|OpenAlLoopback)\\.cpp$")
add_library(stripemix_gl STATIC ${GL_SOURCES} ${FONT_SOURCE})
target_link_libraries(stripemix_gl PUBLIC stripemix_core)
# stb's headers warn under -Wall when found through -I.
target_include_directories(stripemix_gl SYSTEM PUBLIC /usr/include/stb)

# The program's frame loop and options, apart from main() so that the tests can drive them.
file(GLOB GAME_APP_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/app/game/*.cpp)
list(FILTER GAME_APP_SOURCES EXCLUDE REGEX "main\\.cpp$")
add_library(stripemix_app STATIC ${GAME_APP_SOURCES})
target_link_libraries(stripemix_app PUBLIC stripemix_gl stripemix_sim_lib)

if(EMSCRIPTEN)
  # The web build (scripts/web) adds its own window and input files and link flags.
  return()
endif()

find_package(glfw3 3.3 REQUIRED)
find_package(OpenAL REQUIRED)
find_library(GLESV2_LIB GLESv2 REQUIRED)
target_sources(stripemix_gl PRIVATE ${GL_DIR}/OpenAlLoopback.cpp)
target_link_libraries(stripemix_gl PUBLIC ${GLESV2_LIB} ${OPENAL_LIBRARY} ${CMAKE_DL_LIBS})

file(GLOB GLFW_SOURCES CONFIGURE_DEPENDS ${GL_DIR}/Glfw*.cpp)
add_executable(stripemix ${CMAKE_CURRENT_SOURCE_DIR}/app/game/main.cpp ${GLFW_SOURCES})
target_link_libraries(stripemix PRIVATE stripemix_app glfw)
