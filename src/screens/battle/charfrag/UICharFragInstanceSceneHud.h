#pragma once
#include <optional>
#include <string>

#include "config/CharFragInstanceLevelConfig.h"
#include "screens/battle/BattleHudCore.h"
#include "ui/core/ScreenRegistration.h"

/// The character-fragment battle's heads-up screen: the shared wave-mode parts over the
/// stage being fought, with no early-wave tutorial. Shown and closed per battle, never
/// destroyed; main thread only.
class UICharFragInstanceSceneHud : public BattleHudCore {
public:
    static constexpr const char* Path = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceSceneHud";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The stage being fought, copied at the show; empty when the game manager has none.
    std::optional<CharFragInstanceLevelConfig> config;

    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;

protected:
    float EnemyLeftTime() const override;
    float WaveSpaceTime() const override;
    void EndEnemyCd() override;
    bool HasEarlyWaveGuide() const override { return false; }
};
