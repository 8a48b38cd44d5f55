#include "battle/behaviours/SoldierActionDataManager.h"

#include <algorithm>
#include <string>

#include "battle/characters/CharacterActionControl.h"
#include "battle/SGameManager.h"
#include "config/CharacterActionConfig.h"
#include "data/roles/CharacterManager.h"

void SoldierActionDataManager::IniteData(CharacterActionControl* characterContr) {
    if (Data && !isDestroy) RecoveryDestroy();
    mCharacterContr = engine::Ref<CharacterActionControl>(characterContr);
    const int graphId = characterContr && characterContr->characterConfig ? characterContr->characterConfig->ActionID : 0;
    // The editor runs every graph as its master.
    const bool editor = SGameManager::HasInstance() && SGameManager::Instance().IsEditor;
    const int star = editor || !characterContr ? 0 : characterContr->Star();
    Data = CharacterManager::Instance().GetCharacterDataData(graphId, star);
    if (Data) {
        isDestroy = false;
        return;
    }
    ActionList.clear();
    mCharacterContr = {};
}

void SoldierActionDataManager::StartAction() {
    if (!Data || isDestroy || !mCharacterContr) return;
    StartList(Data->ElementMsgArray, 1);
    StartList(Data->ElementOrderArray, 0);
}

void SoldierActionDataManager::StartList(const std::vector<CharacterElementPtr>& list, int listType) {
    for (std::size_t i = 0; i < list.size(); ++i) {
        // A place the loader left empty keeps the later elements at their file positions.
        if (!list[i]) continue;
        std::shared_ptr<CharacterActionElementInterface> action = list[i]->GetAction();
        if (!action) continue;
        ActionList.push_back(action);
        action->StartAction(mCharacterContr.get(), static_cast<int>(i), listType);
        // Starting can end the character's life, which recycles the list.
        if (isDestroy || !mCharacterContr) return;
    }
}

void SoldierActionDataManager::RecoveryDestroy() {
    if (!Data || isDestroy) return;
    isDestroy = true;
    // Taken first: a recycled action may reach this runner again.
    std::vector<std::shared_ptr<CharacterActionElementInterface>> actions;
    actions.swap(ActionList);
    for (const auto& action : actions) action->RecoveryDestroy();
    CharacterData::Recovery(Data);
}

void SoldierActionDataManager::StopActionElement(int aIndex, int aType, bool IsToNext) {
    if (!Data || isDestroy) return;
    auto found = std::find_if(ActionList.begin(), ActionList.end(), [&](const auto& action) {
        return action->CurIndex() == aIndex && action->ActionType() == aType;
    });
    if (found == ActionList.end()) return;
    // Held: the stop may pass on into a reset that empties the list.
    const std::shared_ptr<CharacterActionElementInterface> action = *found;
    action->StopAction(IsToNext);
}
