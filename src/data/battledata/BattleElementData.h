#pragma once
#include <memory>
#include <string>

#include "data/JsonCodec.h"
#include "data/battledata/BattleElementFields.h"

/// The base of every element object of a battle data file (skill elements, passive
/// conditions, buff elements). The battle code derives one class per element kind,
/// lists its own members (see `BattleElementFields`), and registers it by its type name.
class BattleElementData {
public:
    virtual ~BattleElementData() = default;

    /// Reads the members a file gives (through `BattleDataValue`); members it lacks keep
    /// their defaults.
    virtual void Read(const data::JsonValue& json) {
        BattleFieldReader io{json, TypeName};
        Fields(*this, io);
    }
    virtual void Write(data::JsonValue& json) const {
        BattleFieldWriter io{json};
        Fields(*this, io);
    }
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        io("CurLevel", self.CurLevel);
    }
    /// Levels this copy from the loaded master's element at the same place.
    virtual void SetDataLevel(const BattleElementData& master) { (void)master; }

    /// The registered type name that built this element.
    std::string TypeName;
    int CurLevel = 0;
};

using BattleElementPtr = std::shared_ptr<BattleElementData>;
