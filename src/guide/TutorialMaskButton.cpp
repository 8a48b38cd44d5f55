/*
 * Covers the marked rectangle with a single quad and takes hits inside the target alone, or
 * everywhere when there is no target.
 */
#include "guide/TutorialMaskButton.h"

bool TutorialMaskButton::IsRaycastLocationValid(engine::Vector2 screenPoint) const {
    return !_target || InsideTarget(screenPoint);
}

void TutorialMaskButton::PopulateMarked(engine::MeshBuilder& vh, engine::ColorBytes color) {
    const engine::Vector3 lo = _targetMin, hi = _targetMax;
    vh.AddVert({lo.x, hi.y, 0}, color, {});
    vh.AddVert({hi.x, hi.y, 0}, color, {});
    vh.AddVert({hi.x, lo.y, 0}, color, {});
    vh.AddVert({lo.x, lo.y, 0}, color, {});
    // Two triangles that share the diagonal from the upper left (0) to the lower right (2).
    vh.AddTriangle(0, 1, 2);
    vh.AddTriangle(2, 3, 0);
}
