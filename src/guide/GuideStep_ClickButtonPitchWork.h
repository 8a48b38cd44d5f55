#pragma once
#include "data/account/GuideStep.h"

/// Waits for the role level screen (or its advanced form) and has its pitch-work
/// button pressed.
class GuideStep_ClickButtonPitchWork : public GuideStep {
public:
    void Excute() override {}
    void Update() override;

private:
    bool highlighted = false;
};
