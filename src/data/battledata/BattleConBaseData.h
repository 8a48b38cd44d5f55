#pragma once
#include <memory>
#include <string>

#include "data/battledata/BattleElementData.h"

class BattlePassiveConData;
class BattleConActionInterface;

/// The base of every passive skill condition's data; the condition kinds register
/// their own classes by type name.
class BattleConBaseData : public BattleElementFields<BattleConBaseData, BattleElementData> {
public:
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleElementData::Fields(self, io);
        io("isUp", self.isUp);
    }

    /// A ready action for this condition, taken from its kind's pool; null for a kind
    /// without one. The data must outlive the action (the passive skill holds its copy).
    virtual std::shared_ptr<BattleConActionInterface> GetAction() { return nullptr; }
    /// Appends a level text to the owning condition file's `UpDesList`.
    void AddUpDes(const std::string& text) const;

    /// Add the level-scaled value to the owner's `UpDesList`.
    bool isUp = false;
    /// Back link, set by levelling; null on a loaded master.
    BattlePassiveConData* ParentPassiveSkillData = nullptr;
};

using BattleConBasePtr = std::shared_ptr<BattleConBaseData>;
