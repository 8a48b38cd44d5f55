/*
 * Draws two consecutive levels per list row, each with its own debuff and reward list. Setup finds
 * the parts of both items and gives their lists cell factories; `UpdateInfo` then stores the row,
 * sets the markers and refills the lists, whose cells are drawn through `OnRefreshBuff` and
 * `OnRefreshReward`. Those callbacks know only the item number k and turn it into a level id
 * through the shared `row`.
 */
#include "screens/instances/debuff/ElementDebuffInstanceLevel.h"

#include <string>

#include "data/progression/DebuffInstanceManager.h"
#include "screens/instances/InstanceHubParts.h"
#include "screens/instances/debuff/UIDebuffInstanceMain.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

namespace {

/// The first uncompleted id, 99999 when every level is won.
constexpr int AllComplete = 99999;

}  // namespace

void ElementDebuffInstanceLevel::FindMember() {
    for (int k = 0; k < ItemCount; ++k) {
        Item& item = items[static_cast<std::size_t>(k)];
        const std::string at = "_Item (" + std::to_string(k) + ")/";
        item.root = Child<engine::UiRect>("_Item (" + std::to_string(k) + ")");
        item.levelBg = Child<engine::Image>(at + "LevelBgMask/LevelBg");
        item.lockBg = Child<engine::UiRect>(at + "LevelBgMask/_LockBg");
        item.levelSelect = Child<engine::UiRect>(at + "_LevelSelect");
        item.name = Child<engine::Text>(at + "NameBg/Name");
        item.bossIcon = Child<engine::UiRect>(at + "BossIcon");
        item.rewardList = Child<RondixHorizontalRect>(at + "RewardList");
        item.buffList = Child<RondixHorizontalRect>(at + "BuffList");
        item.complete = Child<engine::UiRect>(at + "_Complete");
    }
}

void ElementDebuffInstanceLevel::OnInit() {
    for (int k = 0; k < ItemCount; ++k) {
        Item& item = items[static_cast<std::size_t>(k)];
        // k is captured by value, because the callbacks run after this loop has ended.
        InstanceHubParts::SetCellFactory<ElementDebuffInstanceBuff>(
            item.buffList.get(), [this, k](int index, ElementDebuffInstanceBuff& c) { OnRefreshBuff(k, index, c); });
        InstanceHubParts::SetCellFactory<ElementDebuffInstanceReward>(
            item.rewardList.get(),
            [this, k](int index, ElementDebuffInstanceReward& c) { OnRefreshReward(k, index, c); });
    }
}

void ElementDebuffInstanceLevel::UpdateInfo(MsgArgs* args) {
    const int r = RowOf(args);
    if (r < 0) return;
    // `LevelId` reads `row`, so it has to be set before the lookups and refills below: row 1 gives
    // the ids 3 and 4.
    row = r;
    DebuffInstanceManager& manager = DebuffInstanceManager::Instance();
    const DebuffInstanceLevelData* first = manager.GetFirstUnCompleteLevel();
    const int firstId = first ? first->id : AllComplete;
    for (int k = 0; k < ItemCount; ++k) {
        Item& item = items[static_cast<std::size_t>(k)];
        const DebuffInstanceLevelData* level = manager.GetLevelData(LevelId(k));
        ExComParts::Show(item.root, level != nullptr);
        if (!level) continue;
        if (item.name) item.name->SetText(level->LevelName());
        ExComParts::Show(item.complete, level->isComplete);
        // With level 3 the first uncompleted one, row 1 marks level 3 as selected and locks level
        // 4. A completed level is not locked, whatever its id.
        ExComParts::Show(item.lockBg, !level->isComplete && level->id != firstId);
        if (item.levelBg) item.levelBg->SetOverrideSprite(level->LevelUIBg());
        ExComParts::Show(item.levelSelect, level->id == firstId);
        ExComParts::Show(item.bossIcon, level->IsBossLevel());
        InstanceHubParts::Refill(item.buffList.get(), static_cast<int>(level->buffIds.size()));
        InstanceHubParts::Refill(item.rewardList.get(), static_cast<int>(level->RewardList().size()));
    }
}

void ElementDebuffInstanceLevel::OnRefreshBuff(int k, int index, ElementDebuffInstanceBuff& cell) {
    const DebuffInstanceLevelData* level = DebuffInstanceManager::Instance().GetLevelData(LevelId(k));
    // The level is looked up anew for each cell, so the data may have changed since the refill
    // counted it. A missing level or an index past the end leaves the cell as it is.
    if (!level || index >= static_cast<int>(level->buffIds.size())) return;
    cell.Fill(level->buffIds[static_cast<std::size_t>(index)], [](int buffId, engine::Vector3 at) {
        // The hub is looked up at the moment of the tap; `dynamic_cast` gives null for a missing
        // screen or one of another type, and the tap then does nothing.
        auto* hub = dynamic_cast<UIDebuffInstanceMain*>(UIManager::Instance().GetUIByName(UIDebuffInstanceMain::Path));
        if (hub && hub->IsShowing()) hub->ShowExComBuffInfo(buffId, at.x, at.y);
    });
}

void ElementDebuffInstanceLevel::OnRefreshReward(int k, int index, ElementDebuffInstanceReward& cell) {
    const DebuffInstanceLevelData* level = DebuffInstanceManager::Instance().GetLevelData(LevelId(k));
    if (!level || index >= static_cast<int>(level->RewardList().size())) return;
    cell.Fill(level->RewardList()[static_cast<std::size_t>(index)]);
}
