#pragma once
#include "data/account/GuideStep.h"

/// Has the player press a role's skill button in the current battle (`CustomParam` [0]:
/// the role id).
class GuideStep_EquipTypeCharging : public GuideStep {
public:
    void Excute() override;
    void Update() override {}

protected:
    int RoleId() const;
    void Highlight();
    virtual void OnPressed() { End(); }
};
