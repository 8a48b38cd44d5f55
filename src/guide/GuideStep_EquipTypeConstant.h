#pragma once
#include <functional>

#include "guide/GuideStep_EquipTypeCharging.h"

/// As the charging step, but it ends only once the role's equipment skill runs; else the
/// button is shown again.
class GuideStep_EquipTypeConstant : public GuideStep_EquipTypeCharging {
public:
    /// Whether the role's equipment skill exists and has started; the battle's player
    /// roles install it.
    static std::function<bool(int)>& EquipSkillRunning();

protected:
    void OnPressed() override;
};
