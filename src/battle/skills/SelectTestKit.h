#pragma once
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "battle/FightTestKit.h"
#include "battle/characters/PlayerContr.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "battle/skills/SelectGroups.h"
#include "battle/skills/SkillElementSlots.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/physics/BoxCollider.h"

/// Bullets running selection elements over the characters of a fight that stands still
/// (the characters' own frames are off; `CasterFrame` runs a caster's hooks by hand).
/// Each bullet's selection changes are recorded as "+name" and "-name".
class SelectTest : public FightTest {
protected:
    void SetUp() override {
        FightTest::SetUp();
        SkillElementSlots::Regist();
        Game().GameIsStart = false;
    }

    /// An element of kind `type` starting on 0 and passing on to 9, with `fields`.
    static nlohmann::json E(const std::string& type, nlohmann::json fields = nlohmann::json::object()) {
        fields["$type"] = type;
        if (!fields.contains("StarMsgIndex")) fields["StarMsgIndex"] = 0;
        if (!fields.contains("NextMsgIndex")) fields["NextMsgIndex"] = 9;
        return fields;
    }
    /// A bullet at `pos` cast by `caster` (its camp the caster's), running `elements`
    /// once started; `launcher` lists it among its bullets. Not started yet.
    BattleSkillBulletControl* Bullet(nlohmann::json elements, CharacterContrBase* caster,
                                     engine::Vector3 pos = {0, 0, 0}, BattleSkillLauncherControl* launcher = nullptr) {
        nlohmann::json skill = {{"ConfigId", 77}, {"LauncherData", {{"SkillBullet", {{"SkillElements", elements}}}}}};
        masters.push_back(BattleSkillData::FromJson(skill, "test"));
        copies.push_back(BattleSkillData::CopyData(masters.back(), 1, 7));
        auto* bullet = engine::SceneObject::Create("Bullet")->AddComponent<BattleSkillBulletControl>();
        bullet->IniteData(launcher, &copies.back()->LauncherData.SkillBullet);
        if (launcher) launcher->BulletControlList.emplace_back(bullet);
        bullet->transform()->SetPosition(pos);
        bullet->FromCharacter = caster;
        if (caster) bullet->CampType = caster->CampType;
        bullet->AddSelectCallBack.Add([this](CharacterContrBase* c) { changes.push_back("+" + Name(c)); });
        bullet->RemoveSelectCallBack.Add([this](CharacterContrBase* c) { changes.push_back("-" + Name(c)); });
        bullet->AddListening(9, BattleSkillBulletControl::MsgEvent::Make([this](int, const auto&) { ++passedOn; }));
        return bullet;
    }
    /// As `Bullet`, started.
    BattleSkillBulletControl* Start(nlohmann::json elements, CharacterContrBase* caster,
                                    engine::Vector3 pos = {0, 0, 0}, BattleSkillLauncherControl* launcher = nullptr) {
        BattleSkillBulletControl* bullet = Bullet(std::move(elements), caster, pos, launcher);
        bullet->StartLauncher();
        return bullet;
    }
    /// An enemy named `name` at `pos`, of kind `kind`, with a 1 x 1 collider.
    CharacterActionControl* Enemy(const std::string& name, engine::Vector3 pos, CampTP camp = CampTP::Enemy,
                                  CharacterTP kind = CharacterTP::NorEnemy) {
        CharacterActionControl* c = Make(Walker, pos, camp);
        c->CharacterType = kind;
        c->gameObject()->SetName(name);
        c->gameObject()->AddComponent<engine::BoxCollider>();
        return c;
    }
    /// A role of the player at `pos`, listed with the player's side.
    PlayerContr* Role(const std::string& name, engine::Vector3 pos) {
        auto* o = engine::SceneObject::Create(name);
        o->transform()->SetPosition(pos);
        auto* role = o->AddComponent<PlayerContr>();
        role->CampType = CampTP::Player;
        role->CharacterType = CharacterTP::NorPlayer;
        role->isInite = true;
        playerSide.PlayerList.emplace_back(role);
        return role;
    }
    static std::string Name(const CharacterContrBase* c) { return c ? c->gameObject()->name() : "null"; }
    static std::vector<std::string> Picked(const BattleSkillBulletControl& bullet) {
        std::vector<std::string> out;
        for (const auto& r : bullet.GetSelectCharacter()) out.push_back(Name(r.get()));
        return out;
    }
    static void Frames(int n) { Run(n, 0.125f); }
    static void CasterFrame(CharacterContrBase* caster) { caster->UpdateAction.Invoke(); }

    std::vector<std::shared_ptr<BattleSkillData>> masters, copies;
    std::vector<std::string> changes;
    int passedOn = 0;
};
