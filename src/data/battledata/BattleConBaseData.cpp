/*
 * Adds `isUp` to the members the base reads and writes, under one key in both directions.
 */
#include "data/battledata/BattleConBaseData.h"

#include "data/battledata/BattleDataValue.h"

void BattleConBaseData::Read(const data::JsonValue& json) {
    BattleElementData::Read(json);
    BattleDataValue::Read(json, "isUp", isUp, TypeName);
}

void BattleConBaseData::Write(data::JsonValue& json) const {
    BattleElementData::Write(json);
    json["isUp"] = isUp;
}
