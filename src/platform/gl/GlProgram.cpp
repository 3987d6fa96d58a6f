// Shader compilation with readable errors.
#include "platform/gl/GlProgram.h"

#include <string>

#include "engine/Log.h"

namespace {

// Turns a pair of shader sources into a linked program, logging the driver's message and returning
// 0 at the first stage that fails. Both shaders are compiled before either result is tested, so
// one run reports the errors of both.
GLuint compile(GLenum kind, const char* source, Log& log) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return shader;
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    log.error(std::string("Shader does not compile: ") + message);
    glDeleteShader(shader);
    return 0;
}

}  // namespace

GLuint buildProgram(const char* vertexSource, const char* fragmentSource,
                    const std::vector<std::pair<GLuint, const char*>>& attributes, Log& log) {
    GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource, log);
    GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!vertex || !fragment) {
        if (vertex) glDeleteShader(vertex);
        if (fragment) glDeleteShader(fragment);
        return 0;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    // Bindings take effect only at link time, so they must come before glLinkProgram.
    for (const auto& [index, name] : attributes) glBindAttribLocation(program, index, name);
    glLinkProgram(program);
    // Attached shaders are merely marked for deletion here; GL frees them when the program goes.
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (ok) return program;
    char message[1024] = {};
    glGetProgramInfoLog(program, sizeof message, nullptr, message);
    log.error(std::string("Shader program does not link: ") + message);
    // Deleting the failed program also releases the shaders still attached to it.
    glDeleteProgram(program);
    return 0;
}
