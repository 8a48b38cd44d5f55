#pragma once
#include <memory>
#include <vector>

#include "battle/behaviours/CharacterActionDataManager.h"
#include "battle/behaviours/CharacterActionElementInterface.h"
#include "data/battledata/CharacterData.h"
#include "engine/core/Ref.h"

/// The runner of an enemy's, soldier's or trap's behaviour graph: takes the graph for
/// the character's star, starts an action for every element (message list first, each
/// list in order), stops one by its address and recycles them all at the character's
/// reset. Main thread only.
class SoldierActionDataManager : public CharacterActionDataManager {
public:
    /// A runner that still holds started actions recycles them first, so a second
    /// initialisation never leaves the first one's actions listening.
    void IniteData(CharacterActionControl* characterContr) override;
    void StartAction() override;
    void RecoveryDestroy() override;
    void StopActionElement(int aIndex, int aType, bool IsToNext) override;

    /// The character's graph: a level copy, or the shared master at star 0. Still set
    /// after `RecoveryDestroy`, until the next `IniteData`.
    std::shared_ptr<CharacterData> Data;
    engine::Ref<CharacterActionControl> mCharacterContr;
    /// Both lists' actions: the message list's first, each in list order.
    std::vector<std::shared_ptr<CharacterActionElementInterface>> ActionList;
    /// The actions were recycled since the last `IniteData` that found a graph.
    bool isDestroy = false;

private:
    void StartList(const std::vector<CharacterElementPtr>& list, int listType);
};
