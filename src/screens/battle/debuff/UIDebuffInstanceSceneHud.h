#pragma once
#include <memory>
#include <string>

#include "data/progression/DebuffInstanceLevelData.h"
#include "screens/battle/BattleHudCore.h"
#include "ui/core/ScreenRegistration.h"

/// The debuff instance's heads-up screen: the shared wave-mode parts over the generated
/// level's waves, the settings button in every level and a button that lists the
/// level's enemy buffs. Kills drop no props here and the early-wave tap reports
/// nothing. Shown and closed per battle, never destroyed; main thread only.
class UIDebuffInstanceSceneHud : public BattleHudCore {
public:
    static constexpr const char* Path = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceSceneHud";
    static constexpr const char* DebuffListPath = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceBuffInfo";
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The level being fought, from the battle's description; null when it has none.
    std::shared_ptr<DebuffInstanceLevelData> levelData;
    engine::Ref<engine::Image> image_DebuffList;
    engine::Ref<engine::Button> button_DebuffList;

    ~UIDebuffInstanceSceneHud() override;

    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    /// Opens the enemy-buff list of the level being fought, marked as opened in battle.
    void OnClickDebuffList();

protected:
    float EnemyLeftTime() const override;
    float WaveSpaceTime() const override;
    void EndEnemyCd() override;
};
