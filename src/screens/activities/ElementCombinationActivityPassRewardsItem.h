#pragma once
#include <array>
#include <functional>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"

class ActivityTieredPassTab;

/// A cell `C` of `owner` over a pooled instance of its template, its parts found and its
/// buttons wired; null when the pool has none. Pools know a template by its last name.
template <class C, class Owner>
std::unique_ptr<C> SpawnPassCell(Owner* owner) {
    const std::string path = C::AssetsName;
    engine::SceneObject* obj = SpawnManager::Instance().SpwanObject(path.substr(path.rfind('/') + 1));
    if (!obj) return nullptr;
    auto cell = std::make_unique<C>(owner);
    cell->SetLinkedTrans(obj->transform());
    return cell;
}

/// One reward of a pass row: its background button, icon, count and marks.
struct PassRewardParts {
    engine::Ref<engine::UiRect> recTrans;
    engine::Ref<engine::Button> button;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;
    engine::Ref<engine::UiRect> recTrans_Claimed;
    engine::Ref<engine::UiRect> recTrans_CanClaim;
    engine::Ref<engine::UiRect> recTrans_Lock;

    void Bind(engine::Transform* root, const std::string& path);
    /// Draws the item with its count; a tap on the icon asks `willClick`.
    void Draw(int itemId, int count, std::function<bool()> willClick);
    void Marks(bool lock, bool claimed);
};

/// A row of the plain pass tab: the level's free reward and the rewards of the two paid
/// tiers with their marks, or, as the list's last row, the extra chest. Taps claim through
/// the tab, which outlives its list's cells.
class ElementCombinationActivityPassRewardsItem : public ElementCell {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/Element_CombinationActivityPassRewardsItem";
    static constexpr const char* ExtraRewardClaimPath =
        "Prefabs/UI/CombinationActivity/Canvas_CombinationActivityBattlePassPopExtraRewardClaim";
    static constexpr int ChestDescText = 530075;
    static constexpr const char* ClickAlias = "CombinationActivityClaim";
    static constexpr int Tiers = 2;

    explicit ElementCombinationActivityPassRewardsItem(ActivityTieredPassTab* owner) : parent(owner) {}
    ~ElementCombinationActivityPassRewardsItem() override;
    static std::unique_ptr<ElementCombinationActivityPassRewardsItem> CreateInstance(ActivityTieredPassTab* owner) {
        return SpawnPassCell<ElementCombinationActivityPassRewardsItem>(owner);
    }

    ActivityTieredPassTab* parent;
    /// The pass row shown, by index; -1 on the extra chest.
    int m_reward = -1;

    engine::Ref<engine::UiRect> recTrans_Row;
    PassRewardParts free;
    std::array<PassRewardParts, Tiers> vip;
    engine::Ref<engine::Image> image_Progress;
    engine::Ref<engine::UiRect> recTrans_LockMask;
    engine::Ref<engine::UiRect> recTrans_ProgressBgUnlock;
    engine::Ref<engine::UiRect> recTrans_ProgressBgLock;
    engine::Ref<engine::Text> text_Lv;
    engine::Ref<engine::UiRect> recTrans_Chest;
    engine::Ref<engine::Button> button_Chest;
    engine::Ref<engine::UiRect> recTrans_ChestTip;
    engine::Ref<engine::Text> text_ChestProgress;
    engine::Ref<engine::Text> text_ChestDesc;

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    void Dispose() override;
    /// Plays the cell's "show" tweens; `callBack` runs when the longest ends.
    void Show(std::function<void()> callBack);

    void OnClickFree();
    void OnClickVip(int tier);
    bool OnClickItemFree();
    bool OnClickItemVip(int tier);

protected:
    /// What the level label shows for row `index`.
    virtual std::string LevelText(int index, int unlockValue) const { return std::to_string(index + 1); }

private:
    void FillChest();
    void FillRow(int index);
    virtual const char* Path() const { return AssetsName; }
};

/// A row of the normal pass tab: as the plain row, labelled with the progress it unlocks at.
class ElementCombinationActivityNormalPassRewardsItem : public ElementCombinationActivityPassRewardsItem {
public:
    static constexpr const char* AssetsName =
        "Prefabs/UI/CombinationActivity/Element_CombinationActivityNormalPassRewardsItem";
    using ElementCombinationActivityPassRewardsItem::ElementCombinationActivityPassRewardsItem;
    static std::unique_ptr<ElementCombinationActivityNormalPassRewardsItem> CreateInstance(
        ActivityTieredPassTab* owner) {
        return SpawnPassCell<ElementCombinationActivityNormalPassRewardsItem>(owner);
    }

protected:
    std::string LevelText(int, int unlockValue) const override { return std::to_string(unlockValue); }

private:
    const char* Path() const override { return AssetsName; }
};
