#pragma once
#include <memory>

#include "data/battledata/BattleElementData.h"

class BattlePassiveConData;

/// The base of every passive skill condition's data; the condition kinds register
/// their own classes by type name.
class BattleConBaseData : public BattleElementFields<BattleConBaseData, BattleElementData> {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleElementData::Fields(self, io);
        io("isUp", self.isUp);
    }

    /// Add the level-scaled value to the owner's `UpDesList`.
    bool isUp = false;
    /// Back link, set by levelling; null on a loaded master.
    BattlePassiveConData* ParentPassiveSkillData = nullptr;
};

using BattleConBasePtr = std::shared_ptr<BattleConBaseData>;
