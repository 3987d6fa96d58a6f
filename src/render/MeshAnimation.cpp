// The reveal, clearing and pulse animations, and the per-frame animation step.
#include "render/Mesh.h"

void Mesh::update() {}
void Mesh::saveVerticesForAnimation(Int2) {}
void Mesh::startAnimation(Vec3, Vec3) {}
void Mesh::stopAnimation() {}
void Mesh::animateClear(Vec3, bool) {}
void Mesh::animateCirle(int, int, Vec3, float) {}
