#pragma once
#include <string>

#include <nlohmann/json.hpp>

#include "battle/characters/RoleTestKit.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffElementSlots.h"
#include "battle/buffs/BuffRootContr.h"
#include "data/account/BuffManager.h"

/// A running fight (enemies, soldiers, the house and roles) whose buffs are written
/// inline, with every buff element kind of the game registered.
class BuffElementTest : public RoleTest {
protected:
    void SetUp() override {
        RoleTest::SetUp();
        BuffElementSlots::Regist();
    }
    void TearDown() override {
        BuffData::IsEditorPreview = nullptr;
        RoleTest::TearDown();
    }

    /// Buff `id` on state `state`, never expiring, whose Inite list is `elements` (element
    /// objects separated by commas; `E` writes one).
    std::shared_ptr<BuffData> Define(int id, const std::string& elements, int state = 0) {
        auto data = BuffData::FromJson(nlohmann::json::parse(R"({"BuffID":)" + std::to_string(id) +
                                                             R"(,"LifeTime":-1,"State":)" + std::to_string(state) +
                                                             R"(,"ElementIniteArray":[)" + elements + "]}"),
                                       "test");
        BuffManager::Instance().BuffDataDic.item[data->BuffID] = data;
        return data;
    }
    /// An element object of kind `type` with more members `fields` ("\"Key\":value,...").
    static std::string E(const std::string& type, const std::string& fields = "") {
        return R"({"$type":")" + type + "\"" + (fields.empty() ? "" : "," + fields) + "}";
    }
    /// Buff `id` at `level` on `host`, from `from` when given.
    static BuffActionContr* Put(CharacterContrBase* host, int id, int level = 1, CharacterContrBase* from = nullptr) {
        return host->AddBuff(id, level, from ? from->transform() : nullptr, from ? from->ID : 0);
    }
    static void End(CharacterContrBase* host, BuffActionContr* buff) { host->buffManager->RemoveBuffAction(buff); }
};
