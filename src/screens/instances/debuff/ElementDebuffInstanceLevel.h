#pragma once
#include <array>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "screens/instances/debuff/DebuffInstanceCells.h"
#include "ui/cells/ElementCell.h"
#include "ui/listview/RondixHorizontalRect.h"

/// A list row of two debuff levels (row r holds levels 2r + 1 and 2r + 2), each with its
/// markers, debuffs and rewards; a debuff tap opens the hub's tooltip while the hub shows.
/// Kept for its template: no screen lists it.
class ElementDebuffInstanceLevel : public ElementCell {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/Element_DebuffInstanceLevel";
    static constexpr int ItemCount = 2;

    struct Item {
        engine::Ref<engine::UiRect> root;
        engine::Ref<engine::Image> levelBg;
        engine::Ref<engine::UiRect> lockBg;
        engine::Ref<engine::UiRect> levelSelect;
        engine::Ref<engine::Text> name;
        engine::Ref<engine::UiRect> bossIcon;
        engine::Ref<RondixHorizontalRect> rewardList;
        engine::Ref<RondixHorizontalRect> buffList;
        engine::Ref<engine::UiRect> complete;
    };
    std::array<Item, ItemCount> items;
    /// The row last drawn; -1 before.
    int row = -1;

    ElementDebuffInstanceLevel() = default;
    explicit ElementDebuffInstanceLevel(engine::UiRect* trans) { SetLinkedTrans(trans); }
    static std::unique_ptr<ElementDebuffInstanceLevel> CreateInstance() { return Spawn<ElementDebuffInstanceLevel>(); }

    void FindMember() override;
    void OnInit() override;
    void UpdateInfo(MsgArgs* args) override;
    /// Id of item k's level in the row drawn.
    int LevelId(int k) const { return 2 * row + 1 + k; }

private:
    void OnRefreshBuff(int k, int index, ElementDebuffInstanceBuff& cell);
    void OnRefreshReward(int k, int index, ElementDebuffInstanceReward& cell);
};
