// Compiling and linking the GLSL ES 1.00 programs (the same source natively and on WebGL).
#pragma once

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/gl/GlHeaders.h"

class Log;

// Where a vertex attribute starts inside the bound buffer: GL takes the byte offset as a pointer.
inline const void* bufferOffset(std::size_t bytes) {
    return reinterpret_cast<const void*>(bytes);  // NOLINT(performance-no-int-to-ptr): GL's API
}

// 0 (with the driver's message logged) when compiling or linking fails.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource,
                    const std::vector<std::pair<GLuint, const char*>>& attributes, Log& log);
