#pragma once
#include "data/account/GuideStep.h"

/// Ends once the screen `CustomParam` [0] shows; with [1] "true" a click mask holds the
/// player off meanwhile.
class GuideStep_WaitForUIShow : public GuideStep {
public:
    void Excute() override {}
    void Update() override;

private:
    bool maskRefused = false;
};
