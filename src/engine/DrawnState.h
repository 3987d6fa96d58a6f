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
// The same, leaving out the drawn meshes' contents and the places of the objects that hold
// nothing but a mesh, and taking the buttons held down rather than the pointer: two frames
// with the same figure differ at most where a mesh lies in one of them (the window redraws
// only there).
std::uint64_t drawnStateBesideMeshes(const Scene& scene, const Gui& gui, const Input& input,
                                     const Screen& screen);
