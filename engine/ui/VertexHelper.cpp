/*
 * Adds a quad as four vertices and two triangles sharing its first and third corners.
 */
#include "engine/ui/VertexHelper.h"

namespace engine {

void VertexHelper::AddUIVertexQuad(const std::array<UIVertex, 4>& quad) {
    const int start = currentVertCount();
    for (const UIVertex& v : quad) AddVert(v);
    AddTriangle(start, start + 1, start + 2);
    AddTriangle(start + 2, start + 3, start);
}

}  // namespace engine
