// The floor the game's window is measured against: a bare GLFW window with an OpenGL ES 2
// context of the same size and hints, clearing and presenting one frame. It prints
// "first frame presented" once the frame is on its way, then either runs `--frames N` vsynced
// frames or, with `--idle`, waits for events until it is closed. With `--triangle` each frame
// also draws one triangle with a one-colour shader: the least a window that draws anything at
// all costs (a software renderer compiles its shaders then).
#define GLFW_INCLUDE_NONE
#include <GLES2/gl2.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

GLuint shader(GLenum kind, const char* source) {
    const GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    return s;
}

GLuint oneColourProgram() {
    const GLuint program = glCreateProgram();
    glAttachShader(
        program,
        shader(GL_VERTEX_SHADER, "attribute vec2 p; void main() { gl_Position = vec4(p, 0, 1); }"));
    glAttachShader(program,
                   shader(GL_FRAGMENT_SHADER,
                          "precision mediump float; void main() { gl_FragColor = vec4(1); }"));
    glBindAttribLocation(program, 0, "p");
    glLinkProgram(program);
    return program;
}

}  // namespace

int main(int argc, char** argv) {
    int width = 540, height = 960;
    long frames = 0;
    bool idle = false, triangle = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window") && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (!std::strcmp(argv[i], "--idle")) {
            idle = true;
        } else if (!std::strcmp(argv[i], "--triangle")) {
            triangle = true;
        } else {
            std::fprintf(stderr,
                         "usage: stripemix-bare-window [--window WxH] [--frames N | --idle] "
                         "[--triangle]\n");
            return 2;
        }
    }
    if (!glfwInit()) {
        std::fprintf(stderr, "no display\n");
        return 1;
    }
    glfwWindowHint(GLFW_CLIENT_API, GLFW_OPENGL_ES_API);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MAJOR, 2);
    glfwWindowHint(GLFW_CONTEXT_VERSION_MINOR, 0);
    glfwWindowHint(GLFW_RESIZABLE, GLFW_TRUE);
    GLFWwindow* window = glfwCreateWindow(width, height, "floor", nullptr, nullptr);
    if (!window) {
        std::fprintf(stderr, "no OpenGL ES 2 window\n");
        return 1;
    }
    glfwMakeContextCurrent(window);
    glfwSwapInterval(1);
    const GLuint program = triangle ? oneColourProgram() : 0;
    auto draw = [&] {
        int w = 0, h = 0;
        glfwGetFramebufferSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.19f, 0.30f, 0.47f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
        if (program) {
            static const float corners[] = {-0.5f, -0.5f, 0.5f, -0.5f, 0.0f, 0.5f};
            glUseProgram(program);
            glEnableVertexAttribArray(0);
            glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, corners);
            glDrawArrays(GL_TRIANGLES, 0, 3);
        }
        glfwSwapBuffers(window);
    };
    draw();
    std::printf("first frame presented\n");
    std::fflush(stdout);
    for (long i = 1; i < frames && !glfwWindowShouldClose(window); ++i) {
        glfwPollEvents();
        draw();
    }
    while (idle && !glfwWindowShouldClose(window)) glfwWaitEvents();
    glfwDestroyWindow(window);
    glfwTerminate();
    return 0;
}
