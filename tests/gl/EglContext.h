// An OpenGL ES 2 context with no display and no window (EGL on Mesa's surfaceless platform),
// for drawing the game into framebuffer objects in tests.
#pragma once

#include <string>

class EglContext {
public:
    EglContext() = default;
    ~EglContext();
    EglContext(const EglContext&) = delete;
    EglContext& operator=(const EglContext&) = delete;

    // Makes the context current; false with the reason in `why`.
    bool open(std::string& why);

private:
    void* display_ = nullptr;
    void* context_ = nullptr;
};
