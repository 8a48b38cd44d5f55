#include "data/battledata/BuffData.h"

#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"

std::shared_ptr<BuffData> BuffData::FromJson(const data::JsonValue& json, const std::string& source) {
    auto d = std::make_shared<BuffData>();
    d->source = source;
    BattleDataValue::Read(json, "Des", d->Des, source);
    BattleDataValue::Read(json, "BuffID", d->BuffID, source);
    BattleDataValue::Read(json, "IsShowLifeTime", d->IsShowLifeTime, source);
    BattleDataValue::Read(json, "IsShowSpaceTime", d->IsShowSpaceTime, source);
    BattleDataValue::Read(json, "_level", d->_level, source);
    BattleDataValue::Read(json, "FromID", d->FromID, source);
    BattleDataValue::Read(json, "Order", d->Order, source);
    BattleDataValue::Read(json, "State", d->State, source);
    BattleDataValue::Read(json, "IDEqualTP", d->IDEqualTP, source);
    BattleDataValue::Read(json, "OrderEqualTP", d->OrderEqualTP, source);
    BattleDataValue::Read(json, "LifeTimeUpCoefficient", d->LifeTimeUpCoefficient, source);
    BattleDataValue::Read(json, "LifeTime", d->LifeTime, source);
    BattleDataValue::Read(json, "SpaceTimeCoefficient", d->SpaceTimeCoefficient, source);
    BattleDataValue::Read(json, "SpaceTime", d->SpaceTime, source);
    d->ElementIniteArray = BattleElementRegistry::ReadList(BattleElementRegistry::Member(json, "ElementIniteArray"), source);
    d->ElementLoopArray = BattleElementRegistry::ReadList(BattleElementRegistry::Member(json, "ElementLoopArray"), source);
    d->ElementEndArray = BattleElementRegistry::ReadList(BattleElementRegistry::Member(json, "ElementEndArray"), source);
    return d;
}

data::JsonValue BuffData::ToJson() const {
    return {{"Des", Des},
            {"BuffID", BuffID},
            {"IsShowLifeTime", IsShowLifeTime},
            {"IsShowSpaceTime", IsShowSpaceTime},
            {"_level", _level},
            {"UpDesList", UpDesList},
            {"FromID", FromID},
            {"Order", Order},
            {"State", State},
            {"IDEqualTP", IDEqualTP},
            {"OrderEqualTP", OrderEqualTP},
            {"LifeTimeUpCoefficient", LifeTimeUpCoefficient},
            {"LifeTime", LifeTime},
            {"SpaceTimeCoefficient", SpaceTimeCoefficient},
            {"SpaceTime", SpaceTime},
            {"ElementIniteArray", BattleElementRegistry::WriteList(ElementIniteArray)},
            {"ElementLoopArray", BattleElementRegistry::WriteList(ElementLoopArray)},
            {"ElementEndArray", BattleElementRegistry::WriteList(ElementEndArray)}};
}

void BuffData::SetCurLevel(int level) {
    _level = level;
    for (auto* list : {&ElementIniteArray, &ElementLoopArray, &ElementEndArray})
        for (auto& e : *list) e->CurLevel = level;
}

void BuffData::SetDataLevel(const BuffData& database, int aLevel) {
    UpDesList.clear();
    SetCurLevel(aLevel);
    BattleElementRegistry::SetListLevel(ElementIniteArray, database.ElementIniteArray, aLevel);
    BattleElementRegistry::SetListLevel(ElementLoopArray, database.ElementLoopArray, aLevel);
    BattleElementRegistry::SetListLevel(ElementEndArray, database.ElementEndArray, aLevel);
}
