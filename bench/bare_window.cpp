// The floor the game's window is measured against: a bare GLFW window with an OpenGL ES 2
// context of the same size and hints, clearing and presenting one frame. It prints
// "first frame presented" once the frame is on its way, then either runs `--frames N` vsynced
// frames or, with `--idle`, waits for events until it is closed.
#define GLFW_INCLUDE_NONE
#include <GLES2/gl2.h>
#include <GLFW/glfw3.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int main(int argc, char** argv) {
    int width = 540, height = 960;
    long frames = 0;
    bool idle = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--window") && i + 1 < argc) {
            if (std::sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
        } else if (!std::strcmp(argv[i], "--frames") && i + 1 < argc) {
            frames = std::atol(argv[++i]);
        } else if (!std::strcmp(argv[i], "--idle")) {
            idle = true;
        } else {
            std::fprintf(stderr,
                         "usage: stripemix-bare-window [--window WxH] [--frames N | --idle]\n");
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
    auto draw = [&] {
        int w = 0, h = 0;
        glfwGetFramebufferSize(window, &w, &h);
        glViewport(0, 0, w, h);
        glClearColor(0.19f, 0.30f, 0.47f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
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
