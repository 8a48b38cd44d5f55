#pragma once
#include <string>

#include "data/json/JsonCodec.h"
#include "data/battledata/BattleDataValue.h"

/// Takes each member of an element's list from the file, through the range check: a
/// number out of range is a designer error and keeps the default.
struct BattleFieldReader {
    const data::JsonValue& json;
    const std::string& source;

    template <class T>
    void operator()(const char* key, T& member) const {
        BattleDataValue::Read(json, key, member, source);
    }
};

/// Puts each member of an element's list into the file, in list order.
struct BattleFieldWriter {
    data::JsonValue& json;

    template <class T>
    void operator()(const char* key, const T& member) const {
        json[key] = member;
    }
};

/// Gives the element class `Self` its `Read` and `Write` from one member list,
/// `template <class S, class IO> static void Fields(S& self, IO& io)`, which visits its
/// base's list first and then calls `io(key, self.member)` for each member of its own.
/// A class without a list of its own reads and writes its base's.
template <class Self, class Base>
class BattleElementFields : public Base {
public:
    void Read(const data::JsonValue& json) override {
        BattleFieldReader io{json, this->TypeName};
        Self::Fields(static_cast<Self&>(*this), io);
    }
    void Write(data::JsonValue& json) const override {
        BattleFieldWriter io{json};
        Self::Fields(static_cast<const Self&>(*this), io);
    }
};
