#include "data/battledata/BuffData.h"

#include "data/battledata/BattleElementRegistry.h"

std::shared_ptr<BuffData> BuffData::FromJson(const data::JsonValue& json, const std::string& source) {
    auto d = std::make_shared<BuffData>();
    d->source = source;
    d->Des = json.value("Des", d->Des);
    d->BuffID = json.value("BuffID", d->BuffID);
    d->IsShowLifeTime = json.value("IsShowLifeTime", d->IsShowLifeTime);
    d->IsShowSpaceTime = json.value("IsShowSpaceTime", d->IsShowSpaceTime);
    d->_level = json.value("_level", d->_level);
    d->FromID = json.value("FromID", d->FromID);
    d->Order = json.value("Order", d->Order);
    d->State = json.value("State", d->State);
    d->IDEqualTP = json.value("IDEqualTP", d->IDEqualTP);
    d->OrderEqualTP = json.value("OrderEqualTP", d->OrderEqualTP);
    d->LifeTimeUpCoefficient = json.value("LifeTimeUpCoefficient", d->LifeTimeUpCoefficient);
    d->LifeTime = json.value("LifeTime", d->LifeTime);
    d->SpaceTimeCoefficient = json.value("SpaceTimeCoefficient", d->SpaceTimeCoefficient);
    d->SpaceTime = json.value("SpaceTime", d->SpaceTime);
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
