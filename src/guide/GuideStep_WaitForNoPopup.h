#pragma once
#include "data/account/GuideStep.h"

/// Ends after `CustomParam` [0] seconds of game time with no pop-up showing.
class GuideStep_WaitForNoPopup : public GuideStep {
public:
    void Excute() override;
    void Update() override;

private:
    float seconds = 0;
    float timer = 0;
};
