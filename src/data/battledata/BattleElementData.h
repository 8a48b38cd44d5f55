#pragma once
#include <memory>
#include <string>

#include "data/JsonCodec.h"
#include "data/battledata/BattleDataValue.h"

/// The base of every element object of a battle data file (skill elements, passive
/// conditions, buff elements). The battle code derives one class per element kind,
/// reads and writes its own members, and registers it by its type name.
class BattleElementData {
public:
    virtual ~BattleElementData() = default;

    /// Reads the members a file gives (through `BattleDataValue`); members it lacks keep
    /// their defaults.
    virtual void Read(const data::JsonValue& json) { BattleDataValue::Read(json, "CurLevel", CurLevel, TypeName); }
    virtual void Write(data::JsonValue& json) const { json["CurLevel"] = CurLevel; }
    /// Levels this copy from the loaded master's element at the same place.
    virtual void SetDataLevel(const BattleElementData& master) { (void)master; }

    /// The registered type name that built this element.
    std::string TypeName;
    int CurLevel = 0;
};

using BattleElementPtr = std::shared_ptr<BattleElementData>;
