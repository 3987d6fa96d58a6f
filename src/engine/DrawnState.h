// A fingerprint of everything a frame puts on the screen: the camera, every drawn mesh (by its
// upload version), label, image quad and object placement, the GUI pass's command list, the
// pointer while it holds a button down, and the screen size. Two frames with the same
// fingerprint draw the same picture, so a front end may keep the one already shown.
#pragma once

#include <cstdint>

class Gui;
class Input;
class Scene;
struct Screen;

std::uint64_t drawnStateFingerprint(const Scene& scene, const Gui& gui, const Input& input,
                                    const Screen& screen);
