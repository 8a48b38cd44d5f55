/*
 * Redraws a quadratic curve into a line renderer on every update. `Start` finds the renderer and
 * sets its sorting layer once, so a later change of `layerOrder` has no effect on the line.
 */
#include "framework/BezierViewTest.h"

#include "engine/core/SceneObject.h"
#include "framework/LMath.h"
#include "framework/Log.h"

void BezierViewTest::Start() {
    if (!lineRenderer) lineRenderer = gameObject()->GetComponent<engine::LineRenderer>();
    if (lineRenderer) lineRenderer->SetSortingLayerID(layerOrder);
}

void BezierViewTest::Update() { DrawCurve(); }

void BezierViewTest::DrawCurve() {
    // The size test comes first so that the three lookups stay in range.
    const bool ready = lineRenderer && controlPoints.size() >= 3 && controlPoints[0] && controlPoints[1] &&
                       controlPoints[2];
    if (!ready) {
        // A half-set-up viewer in a layout scene should not flood the log every frame.
        if (!reported_) Log::Error("BezierViewTest needs three control points and a line renderer", LogColor::red);
        reported_ = true;
        return;
    }
    // Re-arms the message, so a setup that breaks again later is logged again.
    reported_ = false;
    const engine::Vector3 p0 = controlPoints[0]->position();
    const engine::Vector3 p1 = controlPoints[1]->position();
    const engine::Vector3 p2 = controlPoints[2]->position();
    for (int i = 1; i <= _segmentNum; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(_segmentNum);
        // The line grows by one before each write, so index `i - 1` exists.
        lineRenderer->SetPositionCount(i);
        lineRenderer->SetPosition(i - 1, LMath::BezierCurve(p0, p1, p2, t));
    }
}
