// The small pointers on a start cell's open sides.
#include "render/Mesh.h"

void Mesh::drawHelpers(Vec3, float, Color, bool, bool, bool, bool) {}
