#pragma once
#include "guide/TutorialMaskGraphic.h"

/// Its own rectangle with the marked target rectangle left open; only points outside the
/// target hit it, so taps on the target pass through.
class TutorialMaskFliper : public TutorialMaskGraphic {
public:
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

protected:
    void PopulateMarked(engine::MeshBuilder& vh, engine::ColorBytes color) override;
};
