#include "data/battledata/BattlePassiveConData.h"

#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"

std::shared_ptr<BattlePassiveConData> BattlePassiveConData::FromJson(const data::JsonValue& json,
                                                                     const std::string& source) {
    auto d = std::make_shared<BattlePassiveConData>();
    d->source = source;
    BattleDataValue::Read(json, "Des", d->Des, source);
    BattleDataValue::Read(json, "ConfigId", d->ConfigId, source);
    BattleDataValue::Read(json, "_level", d->_level, source);
    BattleDataValue::Read(json, "FromID", d->FromID, source);
    d->ConBaseAndList = BattleElementRegistry::ReadList(BattleElementRegistry::Member(json, "ConBaseAndList"), source);
    d->ConBaseOrList = BattleElementRegistry::ReadList(BattleElementRegistry::Member(json, "ConBaseOrList"), source);
    return d;
}

data::JsonValue BattlePassiveConData::ToJson() const {
    return {{"Des", Des},
            {"ConfigId", ConfigId},
            {"ConBaseAndList", BattleElementRegistry::WriteList(ConBaseAndList)},
            {"ConBaseOrList", BattleElementRegistry::WriteList(ConBaseOrList)},
            {"_level", _level},
            {"UpDesList", UpDesList},
            {"FromID", FromID}};
}

void BattlePassiveConData::SetCurLevel(int level) {
    _level = level;
    for (auto& c : ConBaseAndList) c->CurLevel = level;
    for (auto& c : ConBaseOrList) c->CurLevel = level;
}

void BattlePassiveConData::SetDataLevel(const BattlePassiveConData& database, int aLevel) {
    UpDesList.clear();
    SetCurLevel(aLevel);
    BattleElementRegistry::SetListLevel(ConBaseAndList, database.ConBaseAndList, aLevel);
    BattleElementRegistry::SetListLevel(ConBaseOrList, database.ConBaseOrList, aLevel);
}
