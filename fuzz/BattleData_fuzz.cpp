// A battle data file (they can arrive by hot update), read as each kind of battle data
// the game loads; what reads writes a JSON that reads back to the same JSON, and a skill
// never fires a bullet count outside its bounds. The seeds in fuzz/corpus/BattleData hold
// a table of broken files: counts out of range, required members missing or mistyped.
#include <type_traits>

#include "data/json/JsonMapper.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/BattlePassiveConData.h"
#include "data/battledata/BattleSkillData.h"
#include "data/battledata/BuffData.h"
#include "data/battledata/CharacterData.h"
#include "data/battledata/EquipmentAction.h"
#include "fuzz/FuzzGame.h"

namespace {

/// Stand-ins for the kinds the battle registers: the shared members of each family.
struct FuzzSkillElement : BattleSkillElementBase {
    std::shared_ptr<BattleSkillActionInterface> GetAction() override { return nullptr; }
};
struct FuzzCondition : BattleConBaseData {};
struct FuzzCharacterElement : CharacterElementDataBase {
    std::shared_ptr<CharacterActionElementInterface> GetAction() override { return nullptr; }
};
/// A buff element with only the members every buff element has.
struct FuzzBuffElement : BuffElementDataBase {
    std::shared_ptr<BuffActionElementInterface> GetAction() override { return nullptr; }
};

template <class T>
void ReadAs(const data::JsonValue& json) {
    std::shared_ptr<T> object;
    try {
        object = T::FromJson(json, "fuzz");
    } catch (const data::JsonValue::exception&) {
        return;  // the loader's data error: the file is refused
    }
    if (!object) return;
    // As the loader does once per file: the checks may put values back to their defaults.
    if constexpr (requires { object->CheckChains(); }) object->CheckChains();
    if constexpr (std::is_same_v<T, BattleSkillData>) {
        const int bullets = object->LauncherData.BulletNum;
        if (bullets < 1 || bullets > BattleSkillLauncherData::MaxBulletNum)
            fuzz::Fail("a skill loaded a bullet count out of its bounds");
    }
    if constexpr (requires { object->ToJson(); }) {
        const data::JsonValue written = object->ToJson();
        std::shared_ptr<T> again;
        try {
            again = T::FromJson(written, "fuzz");
        } catch (const data::JsonValue::exception&) {
            fuzz::Fail("written battle data does not read back");
        }
        if (!again || again->ToJson() != written) fuzz::Fail("written battle data reads back to another JSON");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzz::StartGame();
    static const bool registered = [] {
        BattleElementRegistry::Regist<BattleElementData>("BattleElementData");
        BattleElementRegistry::Regist<FuzzSkillElement>("SkillElement");
        BattleElementRegistry::Regist<FuzzCondition>("Condition");
        BattleElementRegistry::Regist<FuzzBuffElement>("FuzzBuffElement");
        BattleElementRegistry::Regist<FuzzCharacterElement>("CharacterElement");
        return true;
    }();
    (void)registered;
    std::optional<data::JsonValue> json;
    try {
        json = data::JsonMapper::Parse(fuzz::Text(data, size));
    } catch (const data::JsonReadError&) {
        return 0;
    }
    if (!json || !json->is_object()) return 0;
    ReadAs<BattleSkillData>(*json);
    ReadAs<BuffData>(*json);
    ReadAs<BattlePassiveConData>(*json);
    ReadAs<EquipmentAction>(*json);
    ReadAs<CharacterData>(*json);
    return 0;
}
