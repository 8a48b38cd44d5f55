#pragma once
#include <memory>
#include <vector>

#include "data/items/ItemManager.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "ui/cells/ElementCell.h"
#include "ui/widgets/ExComItemIcon.h"
#include "ui/listview/RondixRect.h"

/// One reward entry of a reward pop-up: the item's icon and count. It reads its row from
/// the host's dictionary and sorted keys, which outlive their cells.
class ElementOpenAwardItem : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/ComOpenAward/Element_OpenAwardItem";
    using Dic = ItemManager::ItemCountDic;

    ElementOpenAwardItem(const Dic* reward, const std::vector<int>* keys) : rewardDic(reward), keySort(keys) {}

    const Dic* rewardDic;
    /// Null: rows follow the dictionary's own order.
    const std::vector<int>* keySort;
    int ID = 0;
    int Num = 0;
    engine::Ref<engine::UiRect> recTrans;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;

    void FindMember() override;
    void UpdateInfo(MsgArgs* args) override;

    /// Makes `list` build its cells over the host's dictionary and keys.
    static void BindList(RondixRect* list, const Dic* reward, const std::vector<int>* keys);
    /// Sorts `keys` from `reward` and shows every entry from row 0.
    static void Refill(RondixRect* list, const Dic& reward, std::vector<int>& keys);
};

/// The activity pop-up's reward entry; its host fills it.
class ElementOpenAwardItemActivity : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/CombinationActivity/Element_OpenAwardItemActivity";

    engine::Ref<engine::UiRect> recTrans;
    std::unique_ptr<ExComItemIcon> exCom_ItemIcon;
    engine::Ref<engine::Text> text_Num;

    void FindMember() override;
};
