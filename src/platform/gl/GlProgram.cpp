// Shader compilation with readable errors.
#include "platform/gl/GlProgram.h"

#include <string>

#include "engine/Log.h"

namespace {

GLuint compile(GLenum kind, const char* source) {
    GLuint shader = glCreateShader(kind);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    return shader;
}

// The compiler's message when the shader did not compile, else empty.
std::string compileProblem(GLuint shader) {
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok) return {};
    char message[1024] = {};
    glGetShaderInfoLog(shader, sizeof message, nullptr, message);
    return message;
}

}  // namespace

// Only the link status is asked for when all is well: in a browser each question waits for
// the GPU process to finish all it was sent, and a shader that does not compile fails the link.
GLuint buildProgram(const char* vertexSource, const char* fragmentSource,
                    const std::vector<std::pair<GLuint, const char*>>& attributes, Log& log) {
    const GLuint vertex = compile(GL_VERTEX_SHADER, vertexSource);
    const GLuint fragment = compile(GL_FRAGMENT_SHADER, fragmentSource);
    GLuint program = glCreateProgram();
    glAttachShader(program, vertex);
    glAttachShader(program, fragment);
    for (const auto& [index, name] : attributes) glBindAttribLocation(program, index, name);
    glLinkProgram(program);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        std::string problem = compileProblem(vertex);
        if (problem.empty()) problem = compileProblem(fragment);
        if (!problem.empty()) {
            log.error(std::string("Shader does not compile: ") + problem);
        } else {
            char message[1024] = {};
            glGetProgramInfoLog(program, sizeof message, nullptr, message);
            log.error(std::string("Shader program does not link: ") + message);
        }
        glDeleteProgram(program);
        program = 0;
    }
    glDeleteShader(vertex);
    glDeleteShader(fragment);
    return program;
}
