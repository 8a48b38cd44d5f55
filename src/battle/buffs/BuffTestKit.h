#pragma once
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/characters/CharacterTestKit.h"
#include "battle/buffs/BuffActionContr.h"
#include "battle/buffs/BuffElementActionBase.h"
#include "battle/buffs/BuffElementSlots.h"
#include "battle/buffs/BuffRootContr.h"
#include "data/account/BuffManager.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

/// What the probe elements did, in order: "on NAME" when one takes effect, "off NAME"
/// when one is undone.
inline std::vector<std::string>& BuffProbeLog() {
    static std::vector<std::string> log;
    return log;
}

class ProbeBuffAction;

/// A test element kind: writes "on NAME" when it takes effect (with `LogsSource`, "on NAME
/// from ID", the `FromID` of the copy it belongs to) and ends at once unless `Holds`; with
/// `RemovesOwnBuff` it ends its own buff instead. `Value` grows by `UpRota`
/// per level and, with `UpLanguageID`, adds "NAME=value" to the buff's texts.
class ProbeBuffData : public BuffElementData<ProbeBuffData, ProbeBuffAction> {
public:
    void Read(const data::JsonValue& json) override {
        BuffElementDataBase::Read(json);
        BattleDataValue::Read(json, "Name", Name, TypeName);
        BattleDataValue::Read(json, "Holds", Holds, TypeName);
        BattleDataValue::Read(json, "RemovesOwnBuff", RemovesOwnBuff, TypeName);
        BattleDataValue::Read(json, "LogsSource", LogsSource, TypeName);
        BattleDataValue::Read(json, "Value", Value, TypeName);
    }
    void Write(data::JsonValue& json) const override {
        BuffElementDataBase::Write(json);
        json["Name"] = Name;
        json["Holds"] = Holds;
        json["RemovesOwnBuff"] = RemovesOwnBuff;
        json["LogsSource"] = LogsSource;
        json["Value"] = Value;
    }
    void SetDataLevel(const BuffElementDataBase& database) override {
        Value = static_cast<const ProbeBuffData&>(database).Value + UpRota * static_cast<float>(CurLevel);
        if (UpLanguageID >= 1 && parent) parent->AddUpDes(Name + "=" + BuffData::OneDecimalText(Value));
    }
    std::string Name;
    bool Holds = false;
    bool RemovesOwnBuff = false;
    bool LogsSource = false;
    float Value = 0;
};

class ProbeBuffAction : public BuffElementActionBase<ProbeBuffAction, ProbeBuffData> {
public:
    void RealizationElement() override {
        std::string entry = "on " + data->Name;
        if (data->LogsSource && data->parent) entry += " from " + std::to_string(data->parent->FromID);
        BuffProbeLog().push_back(entry);
        if (data->RemovesOwnBuff) {
            mBuffActionContr->RootContr->RemoveBuffAction(mBuffActionContr);
            return;
        }
        if (!data->Holds) RealizationElementEnd();
    }
    void OnRecovery() override { BuffProbeLog().push_back("off " + data->Name); }
};

/// A battle under way with characters whose buffs come from buff data written inline.
class BuffKitTest : public CharacterKitTest {
protected:
    void SetUp() override {
        CharacterKitTest::SetUp();
        BuffElementSlots::Regist();
        BuffElementSlots::Regist<ProbeBuffData>("ProbeBuffData");
        BuffProbeLog().clear();
        Game().GameIsStart = true;
        MsgManager::Instance().Register(BattleMsg::WillStartBuff, MsgManager::MsgDelegate::Make([](MsgArgs* msg) {
            auto* buff = msg->Get<BuffActionContr*>(0);
            BuffProbeLog().push_back("will " + std::to_string(buff->BuffID));
        }));
        engine::Loop::Step(Frame);  // every frame of a buff test lasts `Frame`
    }
    void TearDown() override {
        BuffData::IsEditorPreview = nullptr;
        CharacterKitTest::TearDown();
    }
    /// Makes `json` (a buff data object; `E(...)` helps with its elements) the shared
    /// instance of its `BuffID`.
    std::shared_ptr<BuffData> Define(const std::string& json) {
        auto data = BuffData::FromJson(nlohmann::json::parse(json), "test");
        BuffManager::Instance().BuffDataDic.item[data->BuffID] = data;
        return data;
    }
    /// A probe element object.
    static std::string E(const std::string& name, const std::string& more = "") {
        return R"({"$type":"ProbeBuffData","Name":")" + name + "\"" + (more.empty() ? "" : "," + more) + "}";
    }
    static void Frames(int n) { engine::Loop::StepFrames(n, Frame); }
    static std::vector<std::string> TakeLog() { return std::exchange(BuffProbeLog(), {}); }
    ProbeCharacter* Host() { return Make(CampTP::Enemy, {0, 0, 0}); }

    // Exact in binary, so that clocks reach life times on the frame they should.
    static constexpr double Frame = 0.25;
};
