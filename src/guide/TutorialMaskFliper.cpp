/*
 * Draws its own rectangle as a ring around the marked one and takes hits outside the target, the
 * reverse of TutorialMaskButton. Without a target it takes each hit.
 */
#include "guide/TutorialMaskFliper.h"

bool TutorialMaskFliper::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    return !_target || !InsideTarget(screenPoint);
}

void TutorialMaskFliper::PopulateMarked(engine::MeshBuilder& vh, engine::ColorBytes color) {
    engine::UiRect* own = _cacheTrans.get();
    // Without a cached rectangle the size is zero, so the four outer corners all fall on the
    // origin.
    const engine::Vector2 pivot = own ? own->pivot() : engine::Vector2{0.5f, 0.5f};
    const engine::Rect r = own ? own->rect() : engine::Rect{};
    const float w = r.width, h = r.height;
    // The outer corners, then the hole's, each clockwise from the upper left.
    vh.AddVert({-pivot.x * w, (1 - pivot.y) * h, 0}, color, {});
    // Local coordinates start at the pivot: a width of 1080 with pivot 0.5 runs from -540 to 540.
    vh.AddVert({(1 - pivot.x) * w, (1 - pivot.y) * h, 0}, color, {});
    vh.AddVert({(1 - pivot.x) * w, -pivot.y * h, 0}, color, {});
    vh.AddVert({-pivot.x * w, -pivot.y * h, 0}, color, {});
    const engine::Vector3 lo = _targetMin, hi = _targetMax;
    vh.AddVert({lo.x, hi.y, 0}, color, {});
    vh.AddVert({hi.x, hi.y, 0}, color, {});
    vh.AddVert({hi.x, lo.y, 0}, color, {});
    vh.AddVert({lo.x, lo.y, 0}, color, {});
    // Vertices 0 to 3 are the outer corners and 4 to 7 the hole's. Each pair of triangles fills
    // one side, the first pair the upper one; none spans 4 to 7 alone, which keeps the hole open.
    static constexpr int Triangles[8][3] = {{4, 0, 1}, {4, 1, 5}, {5, 1, 2}, {5, 2, 6},
                                            {6, 2, 3}, {6, 3, 7}, {7, 3, 0}, {7, 0, 4}};
    for (const auto& t : Triangles) vh.AddTriangle(t[0], t[1], t[2]);
}
