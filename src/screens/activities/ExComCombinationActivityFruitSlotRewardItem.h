#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/anim/Animator.h"
#include "screens/activities/ExComCombinationActivityGachaRewardItem.h"

/// One cell of the fruit board: a slot cell with the moving highlight of the fruit run
/// and, on a limited cell, a label of how many more times it can be won.
class ExComCombinationActivityFruitSlotRewardItem : public ExComCombinationActivityGachaRewardItem {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/ExCom_CombinationActivityFruitSlotRewardItem";
    static constexpr const char* RefreshVfx = "Prefabs/Vfx/Vfx_SlotRefresh";
    static constexpr int LeftNumText = 530116;
    /// Unscaled seconds from a refresh to its effect, and from the effect to the label's tip.
    static constexpr float RefreshDelay = 1;
    static constexpr float TipDelay = 0.5f;

    explicit ExComCombinationActivityFruitSlotRewardItem(engine::UiRect* root);
    ~ExComCombinationActivityFruitSlotRewardItem() override;
    static std::unique_ptr<ExComCombinationActivityFruitSlotRewardItem> CreateInstance();

    engine::Ref<engine::UiRect> recTrans_LeftNum;
    engine::Ref<engine::Text> text_LeftNum;
    engine::Ref<engine::UiRect> recTrans_Select;
    engine::Ref<engine::Animator> animator_Select;

    void SetExCom(int aID, int aNum, bool isShowLeftNum, bool isSelect);
    /// Moves the highlight on or off this cell; with `isAni` it fades in ("out") or out
    /// ("in", hidden once that ends unless the cell was selected again meanwhile).
    void Select(bool isSelect, bool isAni);
    /// Shows `num` hits left; with `isRefresh` it first shows 0 and brings `num` in a
    /// second later with the refresh effect, then the label's tip.
    void RefreshLeftNum(int num, bool isRefresh);
    void CloseExCom();

private:
    void CancelDelays();
    /// Bumped by each `Select`, so a fade-out that ends late leaves a newer highlight alone.
    std::shared_ptr<int> selectStamp_ = std::make_shared<int>(0);
    std::vector<std::int64_t> delays_;
};
