/*
 * Reads a buff file into the shared instance of its id, writes it back as JSON, and makes and
 * levels the copies that battles play. `CopyData` chooses between the shared instance and a copy,
 * `CopyOfSeed` duplicates the elements, and `SetDataLevel` computes timing and texts before
 * levelling the three element lists in turn. Copies pair their elements with the shared instance's
 * by index, so the lists must keep the same order and length.
 */
#include "data/battledata/BuffData.h"

#include <cmath>

#include "data/battledata/BattleDataMembers.h"
#include "data/battledata/BattleDataValue.h"
#include "data/battledata/BattleElementRegistry.h"
#include "engine/math/NumberText.h"
#include "framework/Log.h"

namespace {

/// An enumeration member stored as its number: a number that names no member is a data
/// error and keeps the default.
template <class E>
void ReadEnum(const data::JsonValue& json, const char* key, E& member, int last, const std::string& source) {
    // Starts from the member's current value, so when `Read` leaves it alone the default passes
    // the check and is written back.
    int value = static_cast<int>(member);
    BattleDataValue::Read(json, key, value, source);
    // This relies on enumerators running from 0 to `last` without gaps: with `last` 3, a stored 4
    // is reported and the default stays.
    if (value < 0 || value > last) {
        BattleDataValue::ReportOutOfRange(source, key, std::to_string(value));
        return;
    }
    member = static_cast<E>(value);
}

std::vector<BuffElementPtr> ReadElements(const data::JsonValue& json, const char* key, const std::string& source) {
    std::vector<BuffElementPtr> out;
    for (BattleElementPtr& element : BattleElementRegistry::ReadList(BattleElementRegistry::Member(json, key), source)) {
        // The registry also knows elements that are not for buffs. Those are logged and left out,
        // and the rest close up in file order.
        if (auto buffElement = std::dynamic_pointer_cast<BuffElementDataBase>(element))
            out.push_back(std::move(buffElement));
        else
            Log::Error("策划数据错误: " + source + " 的 " + key + " 里 \"" + element->TypeName + "\" 不是Buff元素, 已跳过",
                       LogColor::red);
    }
    return out;
}

data::JsonValue WriteElements(const std::vector<BuffElementPtr>& list) {
    return BattleElementRegistry::WriteList(std::vector<BattleElementPtr>(list.begin(), list.end()));
}

void LevelElements(BuffData& copy, const std::vector<BuffElementPtr>& list, const std::vector<BuffElementPtr>& master,
                   int level) {
    for (std::size_t i = 0; i < list.size() && i < master.size(); ++i) {
        // Both are set before the element levels itself, because a kind may compute from
        // `CurLevel` and add its text through `parent`.
        list[i]->parent = &copy;
        list[i]->CurLevel = level;
        list[i]->SetDataLevel(static_cast<const BuffElementDataBase&>(*master[i]));
    }
}

bool CopyElements(std::vector<BuffElementPtr>& list, const std::string& source) {
    for (BuffElementPtr& element : list) {
        // Replaces each shared pointer in place. On failure the list is left partly replaced, so
        // the caller has to discard the copy.
        element = std::dynamic_pointer_cast<BuffElementDataBase>(BattleElementRegistry::CopyUnused(*element, source));
        if (!element) return false;
    }
    return true;
}

}  // namespace

void BuffElementDataBase::SetDataLevel(const BattleElementData& master) {
    // An element of another family is ignored. The typed reference selects the other overload, so
    // this does not call itself.
    if (const auto* database = dynamic_cast<const BuffElementDataBase*>(&master)) SetDataLevel(*database);
}

std::shared_ptr<BuffData> BuffData::FromJson(const data::JsonValue& json, const std::string& source) {
    auto d = std::make_shared<BuffData>();
    d->source = source;
    ReadBattleMembers(json, source, "Des", d->Des, "BuffID", d->BuffID, "IsShowLifeTime", d->IsShowLifeTime,
                                    "IsShowSpaceTime", d->IsShowSpaceTime);
    // `_level` is not read: a file must not make the shared instance pass for a copy,
    // which the copy pool would then hand out and re-level.
    ReadBattleMembers(json, source, "FromID", d->FromID, "Order", d->Order, "State", d->State);
    // A state of 12, for example, is reported and becomes 0, so later code sees only 0 to
    // `MaxState`.
    if (d->State < 0 || d->State > MaxState) {
        BattleDataValue::ReportOutOfRange(source, "State", std::to_string(d->State));
        d->State = 0;
    }
    ReadEnum(json, "IDEqualTP", d->IDEqualTP, static_cast<int>(BuffAddIDEqualTP::Cancel), source);
    ReadEnum(json, "OrderEqualTP", d->OrderEqualTP, static_cast<int>(BuffAddOrderEqualTP::CoverAdd), source);
    ReadBattleMembers(json, source, "LifeTimeUpCoefficient", d->LifeTimeUpCoefficient, "LifeTime", d->LifeTime,
                                    "SpaceTimeCoefficient", d->SpaceTimeCoefficient, "SpaceTime", d->SpaceTime);
    d->ElementIniteArray = ReadElements(json, "ElementIniteArray", source);
    d->ElementLoopArray = ReadElements(json, "ElementLoopArray", source);
    d->ElementEndArray = ReadElements(json, "ElementEndArray", source);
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
            {"IDEqualTP", static_cast<int>(IDEqualTP)},
            {"OrderEqualTP", static_cast<int>(OrderEqualTP)},
            {"LifeTimeUpCoefficient", LifeTimeUpCoefficient},
            {"LifeTime", LifeTime},
            {"SpaceTimeCoefficient", SpaceTimeCoefficient},
            {"SpaceTime", SpaceTime},
            {"ElementIniteArray", WriteElements(ElementIniteArray)},
            {"ElementLoopArray", WriteElements(ElementLoopArray)},
            {"ElementEndArray", WriteElements(ElementEndArray)}};
}

std::shared_ptr<BuffData> BuffData::CopyData(const std::shared_ptr<BuffData>& data, int aLevel, int aFromID) {
    if (!data) return nullptr;
    // The function is tested before it is called, because calling an empty `std::function` throws.
    const bool shared = aLevel == 0 || (IsEditorPreview && IsEditorPreview());
    std::shared_ptr<BuffData> copy = LevelCopies<BuffData>::CopyData(data, shared ? 0 : aLevel, aFromID);
    // A reused copy serves a new source too.
    if (copy && copy != data) copy->FromID = aFromID;
    return copy;
}

std::shared_ptr<BuffData> BuffData::CopyOfSeed() const {
    // The copy constructor duplicates the lists but shares their elements; without the loop below,
    // levelling the copy would change this object's elements.
    auto copy = std::make_shared<BuffData>(*this);
    for (auto* list : {&copy->ElementIniteArray, &copy->ElementLoopArray, &copy->ElementEndArray})
        if (!CopyElements(*list, source)) return nullptr;
    return copy;
}

void BuffData::SetCurLevel(int level) {
    // Skips the elements when the level is unchanged, so their `CurLevel` must not be changed
    // apart from the buff's.
    if (level == _level) return;
    _level = level;
    for (auto* list : {&ElementIniteArray, &ElementLoopArray, &ElementEndArray})
        for (auto& e : *list) e->CurLevel = level;
}

// Does not write `_level`; that is left to `SetCurLevel`. Base values come from `database`, so a
// reused copy can be levelled again without building on its last result.
void BuffData::SetDataLevel(const BuffData& database, int aLevel) {
    UpDesList.clear();
    // Life grows by a fixed amount per level: 5 seconds with a coefficient of 0.5 is 7 at level 4.
    LifeTime = database.LifeTime + LifeTimeUpCoefficient * static_cast<float>(aLevel);
    // The interval shrinks by division: 3 seconds with 0.5 at level 4 is 3 / 3 = 1. A negative
    // coefficient can bring the divisor to 0, as -0.5 does at level 2.
    const float divisor = SpaceTimeCoefficient * static_cast<float>(aLevel) + 1;
    if (divisor == 0) {
        Log::Error("策划数据错误: " + source + " 的 SpaceTimeCoefficient 在等级 " + std::to_string(aLevel) +
                       " 使间隔除以0, 保留原间隔",
                   LogColor::red);
        SpaceTime = database.SpaceTime;
    } else {
        SpaceTime = database.SpaceTime / divisor;
    }
    // The buff's own texts are added before the elements level, which keeps them at the front of
    // `UpDesList`.
    if (IsShowLifeTime) AddUpDes(OneDecimalText(LifeTime));
    if (IsShowSpaceTime) AddUpDes(OneDecimalText(SpaceTime));
    LevelElements(*this, ElementIniteArray, database.ElementIniteArray, aLevel);
    LevelElements(*this, ElementLoopArray, database.ElementLoopArray, aLevel);
    LevelElements(*this, ElementEndArray, database.ElementEndArray, aLevel);
}

std::string BuffData::OneDecimalText(float value) {
    // Infinity and NaN have no decimals to trim, so they bypass the fixed format.
    if (!std::isfinite(value)) return engine::NumberText::General(value);
    std::string text = engine::NumberText::Fixed(value, 1);
    // Cuts a bare ".0", so 7.0 reads "7" while 2.5 stays as it is.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, ".0") == 0) text.resize(text.size() - 2);
    // A small negative value such as -0.04 can round to "-0.0" and be cut to "-0", which is shown
    // as "0".
    return text == "-0" ? "0" : text;
}
