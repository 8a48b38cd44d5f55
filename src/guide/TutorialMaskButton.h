#pragma once
#include "guide/TutorialMaskGraphic.h"

/// A plain quad over the marked target rectangle; only points inside the target hit it.
class TutorialMaskButton : public TutorialMaskGraphic {
public:
    bool IsRaycastLocationValid(engine::Vector2 screenPoint) const override;

protected:
    void PopulateMarked(engine::MeshBuilder& vh, engine::ColorBytes color) override;
};
