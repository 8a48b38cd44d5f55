#include "data/battledata/BattleSkillElementBase.h"

#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleSkillData.h"

void BattleSkillElementBase::Read(const data::JsonValue& json) {
    BattleElementData::Read(json);
    BattleDataValue::Read(json, "Idx", Idx, TypeName);
    BattleDataValue::Read(json, "IsAtionOne", IsAtionOne, TypeName);
    BattleDataValue::Read(json, "StartMsg", StartMsg, TypeName);
    BattleDataValue::Read(json, "StarMsgIndex", StarMsgIndex, TypeName);
    BattleDataValue::Read(json, "NextMsgIndex", NextMsgIndex, TypeName);
    BattleDataValue::Read(json, "UpLanguageID", UpLanguageID, TypeName);
    BattleDataValue::Read(json, "StartDelayTime", StartDelayTime, TypeName);
    BattleDataValue::Read(json, "EndDelayTime", EndDelayTime, TypeName);
    BattleDataValue::Read(json, "UpRota", UpRota, TypeName);
    BattleDataValue::Read(json, "equipValue", equipValue, TypeName);
}

void BattleSkillElementBase::Write(data::JsonValue& json) const {
    BattleElementData::Write(json);
    json["Idx"] = Idx;
    json["IsAtionOne"] = IsAtionOne;
    json["StartMsg"] = StartMsg;
    json["StarMsgIndex"] = StarMsgIndex;
    json["NextMsgIndex"] = NextMsgIndex;
    json["UpLanguageID"] = UpLanguageID;
    json["StartDelayTime"] = StartDelayTime;
    json["EndDelayTime"] = EndDelayTime;
    json["UpRota"] = UpRota;
    json["equipValue"] = equipValue;
}

BattleSkillData* BattleSkillElementBase::OwnerSkill() const {
    if (!BulletData || !BulletData->OfLauncherData) return nullptr;
    return BulletData->OfLauncherData->OfSkill;
}

void BattleSkillElementBase::AddUpDes(const std::string& text) const {
    if (BattleSkillData* skill = OwnerSkill()) skill->AddUpDes(text);
}
