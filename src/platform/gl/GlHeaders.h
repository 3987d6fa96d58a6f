// The OpenGL ES 2 API, from the system natively and from Emscripten on the web.
#pragma once

#include <GLES2/gl2.h>
