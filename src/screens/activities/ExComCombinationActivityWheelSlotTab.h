#pragma once
#include <array>
#include <memory>

#include "engine/anim/Tween.h"
#include "screens/activities/ActivitySlotTab.h"
#include "screens/activities/ExComCombinationActivityGachaRewardItem.h"
#include "ui/widgets/ExComItemIcon.h"

/// The gacha tab of the wheel-slot activity: eight preview cells on a wheel that spins to
/// each result, its rim blinking, before the reveal.
class ExComCombinationActivityWheelSlotTab : public ActivitySlotTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityWheelSlotTab";
    static constexpr const char* SpinSound = "Turn_Table";
    static constexpr int Cells = 8;
    static constexpr int ProText = 521099;

    explicit ExComCombinationActivityWheelSlotTab(engine::UiRect* root);
    ~ExComCombinationActivityWheelSlotTab() override;
    static std::unique_ptr<ExComCombinationActivityWheelSlotTab> CreateInstance();

    /// Degrees of one sector; sector i is centred at -(p/2 + p i).
    float eulerAnglesPerItem = 45;
    std::shared_ptr<engine::Tween> tween;
    engine::RoutineHandle coGachaAnimation1{};
    engine::RoutineHandle coGachaAnimation2{};
    std::array<std::unique_ptr<ExComCombinationActivityGachaRewardItem>, Cells> rewardItems;
    std::unique_ptr<ExComItemIcon> exCom_RoleIcon;
    engine::Ref<engine::UiRect> recTrans_Center;
    engine::Ref<engine::UiRect> recTrans_Rim1;
    engine::Ref<engine::UiRect> recTrans_Rim2;
    engine::Ref<engine::Text> text_Pro;

    void StopGachaAnimation() override;
    void ResetRewardUI() override;
    /// The rim's blink, until the board sequence ends.
    engine::Routine PlayGachaAnimation1();
    /// The rotation that centres sector `idx` under the pointer, `rounds` whole turns on.
    float SectorAngle(int idx, int rounds) const;

protected:
    int TipsKind() const override { return 2; }
    void SetBoard(const ActivityGachaConfig& row, const NuvoFramework::Persistent::GachaByTotalTimes& gacha) override;
    void ShowPity(const NuvoFramework::Persistent::GachaByTotalTimes& gacha, const GachaByTotalTimesConfig& config,
                  const std::string& roleName) override;
    void StartBoard() override;
    void OnListClosed() override;
    engine::Routine PlayGachaAnimation2(int idx) override;
    engine::UiRect* CellRoot(int idx) const override;
    void AddCellHit(int idx) override;
    void EndBoard() override;
    bool ResetsBeforeReveal() const override { return true; }

private:
    void StopRoutine(engine::RoutineHandle& handle);
};
