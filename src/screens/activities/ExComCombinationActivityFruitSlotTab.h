#pragma once
#include <array>
#include <memory>
#include <vector>

#include "engine/math/Easing.h"
#include "screens/activities/ActivitySlotTab.h"
#include "screens/activities/ExComCombinationActivityFruitSlotRewardItem.h"

/// The gacha tab of the fruit-slot activity: fifteen preview cells on a ring whose
/// highlight runs to each result before the reveal; a limited cell shows how many more
/// times it can be won.
class ExComCombinationActivityFruitSlotTab : public ActivitySlotTab {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityFruitSlotTab";
    static constexpr const char* StepSound = "Turn_fruit";
    static constexpr int Cells = 15;
    static constexpr int ProText = 530113;
    static constexpr int RoleProText = 530115;
    static constexpr int LimitProText = 530114;
    /// Unscaled seconds from the list's close to the end of a board reset after the limits reset.
    static constexpr float ResetHold = 1.5f;

    explicit ExComCombinationActivityFruitSlotTab(engine::UiRect* root);
    ~ExComCombinationActivityFruitSlotTab() override;
    static std::unique_ptr<ExComCombinationActivityFruitSlotTab> CreateInstance();

    /// Per cell: the hit-limit key of its contents, -1 when it has none.
    std::vector<int> gachaHitLimitDropId;
    int curSelectRewardItem = 0;
    engine::RoutineHandle coGachaAnimation{};
    std::array<std::unique_ptr<ExComCombinationActivityFruitSlotRewardItem>, Cells> rewardItems;
    engine::Ref<engine::UiRect> recTrans_Board;
    engine::Ref<engine::Text> text_Pro1;
    engine::Ref<engine::Text> text_Pro2;
    engine::Ref<engine::Text> text_Pro3;

    void StopGachaAnimation() override;
    void ResetRewardUI() override;
    /// One phase of the run: the highlight moves over `s` on the eased scale in `t` seconds.
    engine::Routine UpdateStep(float t, float s, engine::Ease easeType);
    void SetCurSelectRewardItem(int idx, bool isAni);
    /// The hit-limit key of a cell showing (id, count): the limit keyed by the id itself,
    /// else the last key whose drop group lists the id with that count; -1 for none.
    static int HitLimitKey(const GachaByTotalTimesConfig& config, int id, int count);

protected:
    int TipsKind() const override { return 3; }
    void SetBoard(const ActivityGachaConfig& row, const NuvoFramework::Persistent::GachaByTotalTimes& gacha) override;
    void ShowPity(const NuvoFramework::Persistent::GachaByTotalTimes& gacha, const GachaByTotalTimesConfig& config,
                  const std::string& roleName) override;
    void StartBoard() override;
    void OnListClosed() override;
    engine::Routine PlayGachaAnimation2(int idx) override;
    engine::UiRect* CellRoot(int idx) const override;
    void AddCellHit(int idx) override;
    void EndBoard() override;
    bool ResetsBeforeReveal() const override { return false; }

private:
    std::int64_t resetDelay_ = 0;
};
