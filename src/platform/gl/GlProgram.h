// Compiling and linking the GLSL ES 1.00 programs (the same source natively and on WebGL).
#pragma once

#include <utility>
#include <vector>

#include "platform/gl/GlHeaders.h"

class Log;

// 0 (with the driver's message logged) when compiling or linking fails.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource,
                    const std::vector<std::pair<GLuint, const char*>>& attributes, Log& log);
