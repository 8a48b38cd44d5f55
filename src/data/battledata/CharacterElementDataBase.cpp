/*
 * Moves the members common to all behaviour elements between JSON and object, under the same keys
 * both ways; derived kinds call these first.
 */
#include "data/battledata/CharacterElementDataBase.h"

#include "data/battledata/BattleDataValue.h"

// A key absent from the file leaves the member's default.
void CharacterElementDataBase::Read(const data::JsonValue& json) {
    BattleElementData::Read(json);
    BattleDataValue::Read(json, "IsAtionOne", IsAtionOne, TypeName);
    BattleDataValue::Read(json, "StartTP", StartTP, TypeName);
    BattleDataValue::Read(json, "StarActionMsg", StarActionMsg, TypeName);
    BattleDataValue::Read(json, "NextActionMsg", NextActionMsg, TypeName);
    BattleDataValue::Read(json, "StartDelayTime", StartDelayTime, TypeName);
    BattleDataValue::Read(json, "UpRota", UpRota, TypeName);
}

// `Action` and `OfCharacterData` are left out, being links of the running game.
void CharacterElementDataBase::Write(data::JsonValue& json) const {
    BattleElementData::Write(json);
    json["IsAtionOne"] = IsAtionOne;
    json["StartTP"] = StartTP;
    json["StarActionMsg"] = StarActionMsg;
    json["NextActionMsg"] = NextActionMsg;
    json["StartDelayTime"] = StartDelayTime;
    json["UpRota"] = UpRota;
}
