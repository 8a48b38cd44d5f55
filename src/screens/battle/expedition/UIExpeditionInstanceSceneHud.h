#pragma once
#include <memory>
#include <string>

#include "data/progression/ExpeditionInstanceLevelData.h"
#include "screens/battle/BattleHudCore.h"
#include "ui/core/ScreenRegistration.h"

/// The expedition battle's heads-up screen: the shared wave-mode parts over the map
/// point's generated level, with the early-wave tutorial of the first level. Shown and
/// closed per battle, never destroyed; main thread only.
class UIExpeditionInstanceSceneHud : public BattleHudCore {
public:
    static constexpr const char* Path = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceSceneHud";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The level being fought, from the battle's description; null when it has none.
    std::shared_ptr<ExpeditionInstanceLevelData> levelData;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

protected:
    float EnemyLeftTime() const override;
    float WaveSpaceTime() const override;
    void EndEnemyCd() override;

private:
    /// The level row's wave spacing, read once a show: a missing row is logged once.
    float spaceTime_ = 0;
};
