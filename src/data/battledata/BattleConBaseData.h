#pragma once
#include <memory>

#include "data/battledata/BattleElementData.h"

class BattlePassiveConData;

/// The base of every passive skill condition's data; the condition kinds register
/// their own classes by type name.
class BattleConBaseData : public BattleElementData {
public:
    void Read(const data::JsonValue& json) override;
    void Write(data::JsonValue& json) const override;

    /// Add the level-scaled value to the owner's `UpDesList`.
    bool isUp = false;
    /// Back link, set by levelling; null on a loaded master.
    BattlePassiveConData* ParentPassiveSkillData = nullptr;
};

using BattleConBasePtr = std::shared_ptr<BattleConBaseData>;
