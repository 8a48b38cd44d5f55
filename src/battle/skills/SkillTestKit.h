#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/characters/CharacterTestKit.h"
#include "battle/skills/BattleSkillActionBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "data/battledata/BattleElementRegistry.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"

class ProbeSkillAction;

/// A test element kind: logs its `Name` when it does its work, then passes on, unless it
/// `Hold`s or ends the bullet (`EndBullet`); `JumpTo` (when not -2) redirects the chain.
struct ProbeSkillData : BattleSkillElementBase {
    std::string Name;
    int JumpTo = -2;
    bool EndBullet = false;
    bool Hold = false;
    void Read(const data::JsonValue& json) override {
        BattleSkillElementBase::Read(json);
        Name = json.value("Name", Name);
        JumpTo = json.value("JumpTo", JumpTo);
        EndBullet = json.value("EndBullet", EndBullet);
        Hold = json.value("Hold", Hold);
    }
    void Write(data::JsonValue& json) const override {
        BattleSkillElementBase::Write(json);
        json["Name"] = Name;
        json["JumpTo"] = JumpTo;
        json["EndBullet"] = EndBullet;
        json["Hold"] = Hold;
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;
};

class ProbeSkillAction : public BattleSkillActionBase<ProbeSkillAction, ProbeSkillData> {
public:
    inline static std::vector<std::string> log;
    using BattleSkillActionCommon::RealizationElementEnd;

protected:
    void RealizationElement() override {
        log.push_back(data->Name);
        if (data->JumpTo != -2) NextMsgIndex = data->JumpTo;
        if (data->EndBullet)
            Bullet()->SkillActionEnd();
        else if (!data->Hold)
            RealizationElementEnd();
    }
    void OnStop(bool) override { log.push_back("stop " + data->Name); }
};

inline std::shared_ptr<BattleSkillActionInterface> ProbeSkillData::GetAction() { return ProbeSkillAction::GetAction(this); }

/// Skills of probe elements, cast by probe characters; the skill manager installed.
class SkillTest : public CharacterKitTest {
protected:
    void SetUp() override {
        CharacterKitTest::SetUp();
        BattleElementRegistry::Regist<ProbeSkillData>("ProbeSkillData");
        BattleSkillManager::Instance().Install();
        ProbeSkillAction::log.clear();
    }
    void TearDown() override {
        ProbeSkillAction::log.clear();
        CharacterKitTest::TearDown();
    }

    /// A probe element: `Name` starting on `start`, passing on to `next`, plus `extra`.
    static nlohmann::json E(const std::string& name, int start, int next, nlohmann::json extra = nlohmann::json::object()) {
        extra["$type"] = "ProbeSkillData";
        extra["Name"] = name;
        extra["StarMsgIndex"] = start;
        extra["NextMsgIndex"] = next;
        return extra;
    }
    /// A level-1 copy of a skill with `elements` and the launcher members `launcher`.
    std::shared_ptr<BattleSkillData> Skill(nlohmann::json elements, nlohmann::json launcher = nlohmann::json::object(),
                                           nlohmann::json skill = nlohmann::json::object(), int id = 31) {
        launcher["SkillBullet"] = {{"SkillElements", std::move(elements)}};
        skill["ConfigId"] = id;
        skill["LauncherData"] = std::move(launcher);
        masters.push_back(BattleSkillData::FromJson(skill, "test"));
        return BattleSkillData::CopyData(masters.back(), 1, 7);
    }
    /// A bullet of no launcher running `skill`'s bullet data.
    BattleSkillBulletControl* Bullet(const std::shared_ptr<BattleSkillData>& skill) {
        copies.push_back(skill);
        auto* bullet = engine::SceneObject::Create("Bullet")->AddComponent<BattleSkillBulletControl>();
        bullet->IniteData(nullptr, &skill->LauncherData.SkillBullet);
        return bullet;
    }
    /// Casts `skill` from `caster` as an owner would; `ended` collects the casts that
    /// asked their owner to end them, which the owner then recycles.
    BattleSkillControl* Cast(CharacterContrBase* caster, std::shared_ptr<BattleSkillData> skill, int id = 31) {
        auto* cast = BattleSkillManager::Instance().GetSkillControlFromPool(id);
        cast->IniteData(std::move(skill), id, 1);
        cast->FormRemoveSkill = [this](BattleSkillControl* c) {
            ended.push_back(c);
            c->FromCharacterRecoveryDestroy();
        };
        cast->StartLuancher(caster);
        return cast;
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Loop::Step(0.125);
    }
    static const std::vector<std::string>& Log() { return ProbeSkillAction::log; }

    std::vector<std::shared_ptr<BattleSkillData>> masters, copies;
    std::vector<BattleSkillControl*> ended;
};
