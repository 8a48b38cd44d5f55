/*
 * Checks the skill elements that put buffs on characters: who gets the buff, at which level, and
 * when it is taken off again. Most tests build a bullet from JSON elements, start it, select
 * characters and broadcast the message its elements wait for, then look into the characters' buff
 * managers. Stopping an element or ending the bullet stands for the end of the skill. Tests that
 * need a buff to run out set GameIsStart just for the frames they step.
 */
#include <gtest/gtest.h>

#include "battle/buffs/BuffElementSlots.h"
#include "battle/buffs/BuffTestKit.h"
#include "battle/skills/AddBuffSelectElement.h"
#include "battle/skills/SelectTestKit.h"
#include "data/roles/SkillManager.h"

namespace {

using Names = std::vector<std::string>;

/// Bullets whose elements buff characters with probe buffs: buff 801 lives 10 s, 802
/// 0.5 s; each logs "on b<id>" when it starts and, for the level texts, "L=level".
class AddBuffTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        BuffElementSlots::Regist();
        // Registered before the rows below are parsed, because they name ProbeBuffData as their
        // "$type".
        BuffElementSlots::Regist<ProbeBuffData>("ProbeBuffData");
        // The probe log is shared between tests, so entries of an earlier one are dropped.
        BuffProbeLog().clear();
        for (auto [id, life] : {std::pair{801, 10.0f}, std::pair{802, 0.5f}}) {
            const std::string text = R"({"BuffID":)" + std::to_string(id) + R"(,"LifeTime":)" + std::to_string(life) +
                                     R"(,"ElementIniteArray":[{"$type":"ProbeBuffData","Name":"L","Holds":true,)"
                                     R"("UpRota":1,"UpLanguageID":1}]})";
            // Written straight into the manager's table, so the two ids resolve without a config
            // file.
            BuffManager::Instance().BuffDataDic.item[id] = BuffData::FromJson(nlohmann::json::parse(text), "test");
        }
    }
    void TearDown() override {
        // A static hook, reset here so that a test which sets it does not affect the next one.
        BuffData::IsEditorPreview = nullptr;
        SelectTest::TearDown();
    }
    // Null when the character does not hold the buff, which the tests use as "not buffed".
    static BuffActionContr* Buff(CharacterContrBase* c, int id = 801) { return c->buffManager->GetBuff(id); }
    /// The names among `all` that hold buff `id`.
    static Names Buffed(const std::vector<CharacterContrBase*>& all, int id = 801) {
        Names out;
        // Names come out in the order of the argument, not in the order of buffing, so expected
        // lists follow the argument.
        for (CharacterContrBase* c : all)
            if (Buff(c, id)) out.push_back(Name(c));
        return out;
    }
    /// A role of the player's side that can host buffs.
    PlayerContr* BuffRole(const std::string& name, engine::Vector3 pos) {
        PlayerContr* role = Role(name, pos);
        // Sets up the role's buff manager on its own transform before a test gives it buffs.
        role->buffManager->Inite(role->transform(), nullptr);
        return role;
    }
    /// An `AddBuffSelectElement` with `fields`, realized by message 5 (see `Go`).
    static nlohmann::json Sel(nlohmann::json fields) {
        // Overwrites a message number that the caller may have passed, so Go can rely on 5.
        fields["StarMsgIndex"] = 5;
        return E("AddBuffSelectElement", std::move(fields));
    }
    /// Starts `bullet`, selects `selected` and realizes its elements waiting on 5.
    static void Go(BattleSkillBulletControl* bullet, const std::vector<CharacterContrBase*>& selected) {
        bullet->StartLauncher();
        // Selected before the broadcast, so the element finds these characters waiting when it is
        // realized; later AddSelect calls test the joiners.
        for (CharacterContrBase* c : selected) bullet->AddSelect(c);
        bullet->BroadcastListening(5);
    }
    /// Stops the bullet's element numbered `idx`, as a jump or the bullet's end would.
    static void StopElement(BattleSkillBulletControl* bullet, int idx = 0) { bullet->RemoveAction(idx); }
};

TEST_F(AddBuffTest, TheSelectionIsBuffedUpToTheCountRefusalsIncludedAndJoinersWhileThereIsRoom) {
    struct Case {
        int addCount;
        bool firstResists;
        Names buffed;  // of a, b, c selected and d joining later
    };
    // With a count of 2, a and b take both places and c and d go without. A count of 0 sets no
    // limit. With 5, the three selected leave two places, and d takes one on joining.
    const Case cases[] = {
        {2, false, {"a", "b"}},
        {0, false, {"a", "b", "c", "d"}},
        {2, true, {"b"}},  // the refusal used up a place
        {5, false, {"a", "b", "c", "d"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.addCount);
        CharacterActionControl* a = Enemy("a", {1, 0, 0});
        CharacterActionControl* b = Enemy("b", {2, 0, 0});
        CharacterActionControl* cc = Enemy("c", {3, 0, 0});
        CharacterActionControl* d = Enemy("d", {4, 0, 0});
        // Makes a refuse buff 801, so the element's attempt on it gives nothing.
        if (c.firstResists) a->AddResistanceBuff(801);
        BattleSkillBulletControl* bullet =
            Bullet(nlohmann::json::array({Sel({{"BuffID", 801}, {"AddCount", c.addCount}})}), house);
        Go(bullet, {a, b, cc});
        // Joins after the element has been realized, so it is buffed only if a place is left.
        bullet->AddSelect(d);
        EXPECT_EQ(Buffed({a, b, cc, d}), c.buffed);
        EXPECT_EQ(passedOn, 1);
        // The counter belongs to the fixture and would run on into the next case.
        passedOn = 0;
    }
}

TEST_F(AddBuffTest, ACharacterWhoseBuffEndsLeavesTheSelectionUnlessItContinues) {
    for (bool continues : {false, true}) {
        SCOPED_TRACE(continues);
        CharacterActionControl* a = Enemy("a", {1, 0, 0});
        BattleSkillBulletControl* bullet = Bullet(
            nlohmann::json::array({Sel({{"BuffID", 802}, {"IsContinueSelect", continues}})}), house);
        Go(bullet, {a});
        // Drops what the selecting itself recorded, so that just the effect of the buff's end is
        // compared.
        changes.clear();
        Game().GameIsStart = true;
        Frames(5);  // past the buff's half second
        Game().GameIsStart = false;
        // The buff is gone in both rounds; what differs is whether its end also removes a from the
        // selection.
        EXPECT_EQ(Buff(a, 802), nullptr);
        EXPECT_EQ(changes, continues ? Names{} : Names{"-a"});
        // Ends this round's bullet before the next one is made.
        bullet->SkillActionEnd();
    }
}

TEST_F(AddBuffTest, LeavingTheSelectionByMessageTakesTheBuffOffButSilentClearsDoNot) {
    CharacterActionControl* a = Enemy("a", {1, 0, 0});
    CharacterActionControl* b = Enemy("b", {2, 0, 0});
    CharacterActionControl* c = Enemy("c", {3, 0, 0});
    BattleSkillBulletControl* bullet = Bullet(
        nlohmann::json::array({Sel({{"BuffID", 801}, {"IsFloorSelectRemove", true}})}), house);
    // Another giver's buff of the same id goes too: the removal is by id.
    a->AddBuff(801, 0, nullptr, 0);
    Go(bullet, {a, b, c});
    ASSERT_EQ(Buffed({a, b, c}), (Names{"a", "b", "c"}));

    bullet->RemoveSelect(a);
    EXPECT_EQ(Buffed({a, b, c}), (Names{"b", "c"}));
    // Counts the buffs themselves, as a second 801 left behind would show here.
    EXPECT_EQ(a->buffManager->Buffs().size(), 0u);

    StopElement(bullet);
    // Stopping the element takes the buff from b and c, who were still selected.
    EXPECT_EQ(Buffed({a, b, c}), Names{});
    EXPECT_EQ(Picked(*bullet), (Names{"b", "c"})) << "the stop leaves the characters selected";

    // A selection emptied without messages keeps its buffs.
    CharacterActionControl* d = Enemy("d", {4, 0, 0});
    BattleSkillBulletControl* second = Bullet(
        nlohmann::json::array({Sel({{"BuffID", 801}, {"IsFloorSelectRemove", true}})}), house);
    Go(second, {d});
    // Empties the selection without telling the element, which therefore does not take the buff
    // off.
    second->ResetSelectCharacter();
    EXPECT_NE(Buff(d), nullptr);
}

TEST_F(AddBuffTest, AStoppedElementLeavesNoHookOnTheBuffsItGave) {
    CharacterActionControl* a = Enemy("a", {1, 0, 0});
    BattleSkillBulletControl* bullet = Bullet(nlohmann::json::array({Sel({{"BuffID", 801}})}), house);
    Go(bullet, {a});
    BuffActionContr* buff = Buff(a);
    ASSERT_NE(buff, nullptr);
    // Shows that the hook exists first; without this the check after the stop could pass for no
    // reason.
    EXPECT_TRUE(buff->DestroyCallBack.HasSubscribers());
    StopElement(bullet);
    EXPECT_FALSE(buff->DestroyCallBack.HasSubscribers());

    // Pooled and realized again in another bullet that keeps a selected, the action
    // never hears of the first bullet's buff.
    bullet->SkillActionEnd();
    BattleSkillBulletControl* next = Bullet(
        nlohmann::json::array({Sel({{"BuffID", 801}, {"IsContinueSelect", true}})}), house);
    Go(next, {a});
    changes.clear();
    // The new element keeps a selected when its buff ends, so a recorded change could come only
    // from a hook left by the first bullet.
    a->buffManager->RemoveBuffAction(buff);
    EXPECT_EQ(changes, Names{});
    EXPECT_EQ(Picked(*next), Names{"a"});
}

TEST_F(AddBuffTest, TheBuffLevelFollowsTheSkillOrTheDataRaisedByUpRota) {
    struct Case {
        const char* kind;
        const char* levelKey;
        bool fromSkill;
        int dataLevel;
        int expected;  // at skill level 3 with UpRota 0.5: R(1.5) = 2 added
    };
    // The base is the skill level 3 or the data level 4, and the rounded raise of 2 is added: 3 +
    // 2 = 5 and 4 + 2 = 6.
    const Case cases[] = {
        {"AddBuffSelectElement", "BuffLevel", true, 0, 5},
        {"AddBuffSelectElement", "BuffLevel", false, 4, 6},
        {"AddBuffFromSkillData", "Star", true, 0, 5},
        {"AddBuffHouseSkillData", "Star", false, 4, 6},
        {"AddBuffToSelfCampSkillData", "BuffLevel", false, 4, 6},
    };
    // A skill id of its own for each: level copies are pooled by id.
    int id = 780;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.fromSkill ? " from skill" : " from data"));
        // The own-camp element has another name for the switch between skill level and data level.
        const char* flag = std::string(c.kind) == "AddBuffToSelfCampSkillData" ? "IsUseLevel" : "IsFloorFramLevel";
        nlohmann::json element = E(c.kind, {{"BuffID", 801}, {flag, c.fromSkill}, {c.levelKey, c.dataLevel},
                                            {"UpRota", 0.5}, {"UpLanguageID", 1}});
        nlohmann::json skill = {{"ConfigId", ++id}, {"LauncherData", {{"SkillBullet", {{"SkillElements", {element}}}}}}};
        auto master = BattleSkillData::FromJson(skill, "test");
        // Level 3 is the skill level that the expected values are worked out for.
        auto copy = BattleSkillData::CopyData(master, 3, 7);
        data::JsonValue written;
        // Writing the element back to JSON lets one check serve the different element types, each
        // under its own level key.
        copy->LauncherData.SkillBullet.SkillElements[0]->Write(written);
        EXPECT_EQ(written[c.levelKey], c.expected);
        // The probe buff's value grows by 1 a level from 0.
        EXPECT_EQ(copy->UpDesList, (Names{"L=" + std::to_string(c.expected)}));
        // Hands the level copy back to the pool once both checks have read it.
        BattleSkillData::Recovery(copy);
    }
}

TEST_F(AddBuffTest, TheOwnCampIsBuffedAtTheCastLevelAndLosesItAtTheFirstStop) {
    PlayerContr* r1 = BuffRole("r1", {-3, 1, 0});
    PlayerContr* r2 = BuffRole("r2", {-3, 2, 0});
    // Made by the enemy helper but put in the player's camp as a called soldier, to show that
    // sharing the camp is not enough for this buff.
    CharacterActionControl* soldier = Enemy("s", {0, 0, 0}, CampTP::Player, CharacterTP::PlayerCall);
    playerSide.PlayerSoldierList.emplace_back(soldier);
    CharacterActionControl* enemy = Enemy("e", {2, 0, 0});
    // A dead role of the same camp must be passed over.
    r2->SetIsDead(true);
    BattleSkillBulletControl* bullet = Bullet(
        nlohmann::json::array({E("AddBuffToSelfCampSkillData", {{"BuffID", 801}, {"IsFloorDestroy", true}}),
                               E("SelectTargetSkillData", {{"Idx", 1}, {"StarMsgIndex", 50}})}),
        r1);
    // The JSON has no BuffLevel, so the 20 expected on the buff can come only from the bullet.
    bullet->SkillLevel = 20;
    bullet->StartLauncher();
    EXPECT_EQ(Buffed({r1, r2, soldier, enemy, house}), Names{"r1"});
    ASSERT_NE(Buff(r1), nullptr);
    EXPECT_EQ(Buff(r1)->Level, 20);

    // Index 1 is the target-selecting element, not the one that gave the buff, yet its stop has to
    // take the buff off.
    StopElement(bullet, 1);  // any element's stop
    EXPECT_EQ(Buff(r1), nullptr);
}

TEST_F(AddBuffTest, TheCasterAndTheHouseLoseTheirBuffAtTheStopOnlyWhileItIsTheOneGiven) {
    PlayerContr* caster = BuffRole("r", {-3, 1, 0});
    for (const char* kind : {"AddBuffFromSkillData", "AddBuffHouseSkillData"}) {
        SCOPED_TRACE(kind);
        CharacterContrBase* target = std::string(kind) == "AddBuffFromSkillData" ? static_cast<CharacterContrBase*>(caster)
                                                                                  : house;
        // The removing round runs first, then the one that must leave the buff in place.
        for (bool removes : {true, false}) {
            BattleSkillBulletControl* bullet = Bullet(
                nlohmann::json::array({E(kind, {{"BuffID", 801}, {"Star", 2}, {"IsFloorSelectRemove", removes}})}),
                caster);
            bullet->StartLauncher();
            ASSERT_NE(Buff(target), nullptr);
            EXPECT_EQ(Buff(target)->Level, 2);
            StopElement(bullet);
            EXPECT_EQ(Buff(target) != nullptr, !removes);
            // Clears the buff that the second round keeps, so the next element starts on a target
            // without it.
            target->RemoveBuff(801);
            bullet->SkillActionEnd();
        }
    }

    // The kept buff ended and its object now serves another character's buff.
    BattleSkillBulletControl* bullet = Bullet(
        nlohmann::json::array({E("AddBuffFromSkillData", {{"BuffID", 802}, {"IsFloorSelectRemove", true}})}), caster);
    bullet->StartLauncher();
    Game().GameIsStart = true;
    // Steps past the half second that buff 802 lives, so the element still remembers a buff that
    // has ended.
    Frames(5);
    Game().GameIsStart = false;
    ASSERT_EQ(Buff(caster, 802), nullptr);
    CharacterActionControl* other = Enemy("o", {1, 0, 0});
    // Given before the stop, so the ended buff's object can be in use again when the element looks
    // at it.
    ASSERT_NE(other->AddBuff(801, 0, nullptr, 0), nullptr);
    StopElement(bullet);
    // A stop that trusted its remembered object without checking its holder would take this buff
    // away.
    EXPECT_NE(Buff(other), nullptr);
}

}  // namespace

namespace {

TEST_F(AddBuffTest, TheSamplePassiveRaisesItsCastersAttackAndDescribesTheBuff) {
    PlayerContr* role = BuffRole("r", {-3, 1, 0});
    // Adds the difference to reach exactly 100 attack, so the expected share can be read off
    // directly.
    role->AddAttack(100 - role->Attack());
    auto skill = SkillManager::Instance().GetBattleSkillData(2201, 1, 7);
    ASSERT_NE(skill, nullptr);
    // The buff's life at level 1, then its attack share.
    EXPECT_EQ(skill->UpDesList, (Names{"6", "+15"}));
    auto* bullet = engine::SceneObject::Create("Bullet")->AddComponent<BattleSkillBulletControl>();
    // The bullet is given the address of data inside the skill copy, so the copy has to outlive
    // its use by the bullet.
    bullet->IniteData(nullptr, &skill->LauncherData.SkillBullet);
    bullet->FromCharacter = role;
    bullet->StartLauncher();
    ASSERT_NE(Buff(role, 3004), nullptr);
    // A share of 15 percent on 100 attack adds 15.
    EXPECT_EQ(role->Attack(), 115);
    bullet->SkillActionEnd();
    // Recovered after the bullet has ended, because the bullet was working on this copy's data.
    SkillManager::Instance().RecoveryBattleSkillData(skill);
}

}  // namespace
