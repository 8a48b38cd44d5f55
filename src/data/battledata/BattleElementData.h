#pragma once
#include <cstddef>
#include <memory>
#include <span>
#include <string>

#include "data/json/JsonCodec.h"
#include "data/battledata/BattleElementFields.h"

/// Where an element stands in the list its file gave it, for the checks of the indexes
/// that chain the list's elements.
struct ElementPlace {
    /// The file, and the key of the element's list in it.
    const std::string& source;
    const char* list = "";
    /// The element's position in its list, from 0, and the list's length.
    std::size_t position = 0;
    std::size_t count = 0;
    /// The numbers (`Idx`) of every element of a skill bullet's list; empty elsewhere.
    std::span<const int> numbers;
};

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
    /// Once, when the file is read: an index of the chain that points at the element
    /// itself or outside its list, or bounds that cannot hold, writes one line naming the
    /// file and the field; a value the run time cannot use goes back to its default.
    virtual void CheckChain(const ElementPlace& place) { (void)place; }

    /// The registered type name that built this element.
    std::string TypeName;
    int CurLevel = 0;
};

using BattleElementPtr = std::shared_ptr<BattleElementData>;
