#pragma once
#include <memory>
#include <string>

#include "data/progression/DebuffInstanceLevelData.h"
#include "screens/battle/InstanceResultSuccess.h"
#include "ui/core/ScreenRegistration.h"

/// The victory screen of a debuff battle. Showing it records the level as won and, when
/// that booked it, credits the level's reward with the battle's coin bonus, the account's
/// debuff bonus and the coins picked up; Sure flies the rewards to the top bar and goes
/// back to the hub. Reads the won battle from the battle manager. Main thread only.
class UIDebuffInstanceResultSuccess : public InstanceResultSuccess {
public:
    static constexpr const char* Path = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceResultSuccess";
    static constexpr const char* HubPathOf = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceMain";
    /// The item the account's debuff bonus adds to.
    static constexpr int DebuffBonusItem = 108;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The battle's copy of the level won; null when the battle carries none.
    std::shared_ptr<DebuffInstanceLevelData> levelData;
    /// Coins picked up during the fight, after the bonus; 0 when none or not booked.
    int extraCoin = 0;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClickSure() override;
    void AddResouce();

protected:
    const char* HubPath() const override { return HubPathOf; }

private:
    /// The level's reward with the coin and debuff bonuses; the level's own stays as it is.
    void BuildRewards();
    void CreditExtraCoin();
};
