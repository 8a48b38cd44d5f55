#pragma once
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

/// The reward cells of the activity pass pop-ups: an item icon and one text, filled by the
/// pop-up that lists them through `onFill`. The pop-up sets `onFill` when the list makes
/// the cell; it must outlive its list's cells (a screen owns its lists).
class ElementPassPopRewardCell : public ElementCell {
public:
    using Fill = std::function<void(ElementPassPopRewardCell& cell, int row)>;

    ~ElementPassPopRewardCell() override;

    Fill onFill;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;

    /// Draws the item; a tap on it opens the item's info only when `canClick`.
    void SetReward(int itemId, const std::string& text, bool canClick);

    /// A cell for `C`'s list that the pop-up fills with `fill`.
    template <class C>
    static std::shared_ptr<C> Make(Fill fill) {
        auto cell = std::make_shared<C>();
        cell->onFill = std::move(fill);
        return cell;
    }
};

/// A count under the icon; the tier preview's lists, the extra-reward claim and the task
/// extra-reward pop-up.
class ElementCombinationActivityBattlePassPopPreviewReward : public ElementPassPopRewardCell {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/Element_CombinationActivityBattlePassPopPreviewReward";
};

/// A multiplier badge on the icon; the tier preview's task rewards.
class ElementCombinationActivityBattlePassPopPreviewRewardForTask : public ElementPassPopRewardCell {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/Element_CombinationActivityBattlePassPopPreviewRewardForTask";
};

/// A count under the icon; the level purchase.
class ElementCombinationActivityBattlePassPopPurchaseReward : public ElementPassPopRewardCell {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/Element_CombinationActivityBattlePassPopPurchaseReward";
};

/// A count under the icon; the trial tab's reward of one clear.
class ElementCombinationActivityTrialReward : public ElementPassPopRewardCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/Element_CombinationActivityTrialReward";
};
