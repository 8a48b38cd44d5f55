#pragma once
#include <vector>

#include "engine/anim/LineRenderer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// Draws, every frame, the quadratic curve through the first three control objects with
/// a line renderer, for laying out curved flights by eye. The start point itself is not
/// drawn: the line holds `_segmentNum` points from t = 1/`_segmentNum` to the end.
class BezierViewTest : public engine::Behaviour {
public:
    std::vector<engine::Ref<engine::Transform>> controlPoints;
    engine::Ref<engine::LineRenderer> lineRenderer;
    int layerOrder = 0;
    int _segmentNum = 10;

protected:
    void Start() override;
    void Update() override;

private:
    void DrawCurve();
    bool reported_ = false;
};
