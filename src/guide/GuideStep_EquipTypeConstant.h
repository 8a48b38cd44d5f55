#pragma once
#include <functional>

#include "guide/GuideStep_EquipTypeCharging.h"

/// As the charging step, but it ends only once the role's equipment skill runs; else the
/// button is shown again.
class GuideStep_EquipTypeConstant : public GuideStep_EquipTypeCharging {
public:
    /// Whether the battle's role of that id has its equipment skill and it has started.
    /// Tests may replace it.
    static std::function<bool(int)>& EquipSkillRunning();

protected:
    void OnPressed() override;
};
