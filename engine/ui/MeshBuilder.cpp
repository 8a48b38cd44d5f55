/*
 * Appends a quad to the mesh; with 4 vertices already present, its triangles are 4-5-6 and 6-7-4.
 */
#include "engine/ui/MeshBuilder.h"

namespace engine {

void MeshBuilder::AddQuad(const std::array<UIMeshVertex, 4>& quad) {
    const int start = currentVertCount();
    for (const UIMeshVertex& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine
