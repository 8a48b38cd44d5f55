/*
 * Checks the waiting, branching and setting elements by running them inside bullets and counting
 * how the chain goes on. Launch builds a bullet from JSON elements and starts it; passedOn counts
 * messages on 9 and heardOn8 those on 8. Time is moved on with Frames, in steps of 0.125 s, so
 * waits are checked as exact frame counts. Elements given StarMsgIndex 5 lie idle until the test
 * broadcasts 5, which lets it set the bullet's age or selection first.
 */
#include <gtest/gtest.h>

#include "battle/SGameManager.h"
#include "battle/skills/SelectTestKit.h"
#include "data/roles/SkillManager.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/AudioClip.h"
#include "engine/audio/AudioTestHooks.h"
#include "engine/core/Time.h"
#include "engine/assets/AssetTestHooks.h"
#include "engine/assets/Template.h"
#include "framework/AudioManager.h"
#include "framework/InputControlManager.h"
#include "framework/TimeTools.h"
#include "resources/RsLoadManager.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/UIClassRegistry.h"
#include "ui/core/UIManager.h"
#include "ui/core/UiComponents.h"

namespace {

using nlohmann::json;

/// Bullets running the waiting, branching and setting elements.
class FlowTest : public SelectTest {
protected:
    void SetUp() override {
        SelectTest::SetUp();
        heardOn8 = 0;
    }
    /// As `Start`, also counting passes on to 8.
    BattleSkillBulletControl* Launch(json elements, CharacterContrBase* caster = nullptr) {
        BattleSkillBulletControl* bullet = Bullet(std::move(elements), caster);
        // Hooked before StartLauncher, since an element can send its message during the start; a
        // later hook would miss it.
        bullet->AddListening(8, BattleSkillBulletControl::MsgEvent::Make([this](int, const auto&) { ++heardOn8; }));
        bullet->StartLauncher();
        return bullet;
    }
    /// Frames of 0.125 s until the bullet passes on to 9, at most `limit`; -1 for never.
    int FramesToPassOn(int limit) {
        // passedOn is read after the frame, so a count left over from before comes back as 1;
        // tests that call this twice set it to zero first.
        for (int i = 1; i <= limit; ++i) {
            Frames(1);
            if (passedOn > 0) return i;
        }
        return -1;
    }
    int heardOn8 = 0;
};

TEST_F(FlowTest, TheAgeWaitPassesOnWhenTheBulletIsOldEnough) {
    // Started at an age of 0.375 s with 1 s to reach: 0.625 s later, five frames.
    BattleSkillBulletControl* bullet = Launch(json::array({E("LimitLifeTimeNextSkillData", {{"StarMsgIndex", 5}})}));
    Frames(3);
    bullet->BroadcastListening(5);
    EXPECT_EQ(FramesToPassOn(10), 5);

    passedOn = 0;
    bullet = Launch(json::array({E("LimitLifeTimeNextSkillData", {{"StarMsgIndex", 5}, {"LimetTime", 0.25}})}));
    Frames(3);
    bullet->BroadcastListening(5);
    EXPECT_EQ(passedOn, 1) << "already old enough: at once";

    passedOn = 0;
    // With no StarMsgIndex the wait begins with the bullet. Two frames make 0.25 s, so the default
    // of 1 s would fall due six frames later, well inside the twelve watched after the stop.
    bullet = Launch(json::array({E("LimitLifeTimeNextSkillData")}));
    Frames(2);
    bullet->ActionList.at(0)->StopAction(false);
    EXPECT_EQ(FramesToPassOn(12), -1) << "stopped: the scheduled pass-on is withdrawn";
}

TEST_F(FlowTest, TheEmptySelectionWaitCountsOnlyTimeSpentEmptyUpToItsLimit) {
    CharacterActionControl* a = Enemy("a", {1, 0, 0});
    struct Case {
        const char* what;
        int emptiesAtFrame;  // -1: never
        int passesAt;
    } cases[] = {{"empties at 2 s, waits 1 s more", 16, 24}, {"never empties: the 5 s limit", -1, 40}};
    for (const Case& c : cases) {
        passedOn = 0;
        BattleSkillBulletControl* bullet = Launch(
            json::array({E("NoSelectedWaitTimeSkillData", {{"StarMsgIndex", 5}, {"WaitTime", 1}, {"CheckTime", 5}})}));
        // Selected before the start, so the count of empty time begins at zero.
        bullet->AddSelect(a);
        bullet->BroadcastListening(5);
        int frame = 0;
        // The bound of 60 ends the loop when the element stays silent; the frame count then fails
        // the check.
        while (passedOn == 0 && frame < 60) {
            // Removing before the frame runs makes the 17th frame the first empty one: 16 filled
            // frames are 2 s, eight empty ones 1 s, so it passes on in frame 24. Without the
            // removal, 5 s at 0.125 s is frame 40.
            if (frame == c.emptiesAtFrame) bullet->RemoveSelect(a);
            Frames(1);
            ++frame;
        }
        EXPECT_EQ(frame, c.passesAt) << c.what;
    }
}

TEST_F(FlowTest, TheNoEnemyWaitPassesOnOnceAtTheLastDeathOrAtItsTime) {
    CharacterActionControl* a = Enemy("a", {1, 0, 0});
    CharacterActionControl* b = Enemy("b", {2, 0, 0});
    enemySide.EnemyList = {engine::Ref<CharacterActionControl>(a), engine::Ref<CharacterActionControl>(b)};
    Launch(json::array({E("NoEnemyNextSkillData", {{"CheckTime", 10}})}));
    enemySide.EnemyDie(a);
    EXPECT_EQ(passedOn, 0) << "one enemy left";
    enemySide.EnemyDie(b);
    EXPECT_EQ(passedOn, 1);
    // A second report of the same death and 100 frames, 12.5 s against a CheckTime of 10, try both
    // ways to pass on again.
    enemySide.EnemyDie(b);
    Frames(100);
    EXPECT_EQ(passedOn, 1) << "only once: neither a later death nor the time";

    passedOn = 0;
    enemySide.EnemyList = {engine::Ref<CharacterActionControl>(a)};
    Launch(json::array({E("NoEnemyNextSkillData", {{"CheckTime", 0.5}})}));
    // No death is reported here, so the time decides: 0.5 s at 0.125 s a frame is four frames.
    EXPECT_EQ(FramesToPassOn(10), 4);
}

TEST_F(FlowTest, TheAnimationEventWaitPassesOnAtTheEventOrAtTheFirstChangeOnly) {
    CharacterActionControl* caster = Enemy("caster", {0, 0, 0});
    auto* ani = engine::SceneObject::Create("Sk")->AddComponent<engine::SkeletonPlayer>();
    ani->skeletonData = engine::SkeletonData::FromJson(
        json::parse(R"({"animations": [{"name": "attack", "duration": 1, "events": [{"name": "hit", "time": 0.5}]}]})"),
        "test");
    ani->startingAnimation = "attack";
    ani->Initialize(true);
    caster->SetSkAni(ani);
    int before = 0;
    // Set before the launch: the element has to wrap this handler and call it on, or the count
    // stays behind.
    caster->OnChangeAni = [&](int, const std::string&, bool, float) { ++before; };

    Launch(json::array({E("AniEventNextSkillData", {{"EventName", "missing"}})}), caster);
    EXPECT_EQ(passedOn, 1) << "no such event: at once";

    passedOn = 0;
    Launch(json::array({E("AniEventNextSkillData", {{"EventName", "hit"}})}), caster);
    EXPECT_EQ(passedOn, 0);
    caster->OnChangeAni(0, "walk", true, 1);
    EXPECT_EQ(passedOn, 1) << "the change passes on";
    EXPECT_EQ(before, 1) << "what was hooked before still hears the change";
    // The wait is already over, so the event and the second change must leave passedOn at 1, while
    // the older handler still counts to 2.
    ani->FireEvent("hit");
    caster->OnChangeAni(0, "idle", true, 1);
    EXPECT_EQ(passedOn, 1) << "and nothing later";
    EXPECT_EQ(before, 2);

    passedOn = 0;
    Launch(json::array({E("AniEventNextSkillData", {{"EventName", "hit"}})}), caster);
    ani->FireEvent("other");
    EXPECT_EQ(passedOn, 0);
    ani->FireEvent("hit");
    Frames(1);
    EXPECT_EQ(passedOn, 1) << "the event passes on";
    // No listener of a finished wait may stay on the animation, where later events would still
    // reach it.
    EXPECT_EQ(ani->onEvent.Count(), 0u);
}

TEST_F(FlowTest, TheHeightBranchGoesOnAtTheFirstSelectedInTheBandOrJumpsWhenTimeRunsOut) {
    CharacterActionControl* low = Enemy("low", {1, -3, 0});
    CharacterActionControl* high = Enemy("high", {1, 1, 0});
    const json branch = E("JumpElementBySelectedYSkillData",
                          {{"StarMsgIndex", 5}, {"MinY", 0}, {"MaxY", 2}, {"CheckTime", 0.5}, {"JumpIndex", 8}});
    struct Case {
        const char* what;
        std::vector<CharacterActionControl*> before, later;
        int framesTo9, framesTo8;  // -1: not within 8 frames
    } cases[] = {
        {"one already in the band: at once", {low, high}, {}, 0, -1},
        {"nobody in the band: the jump when time runs out", {low}, {}, -1, 3},
        {"one joins the band later", {low}, {high}, 1, -1},
    };
    for (const Case& c : cases) {
        passedOn = 0;
        BattleSkillBulletControl* bullet = Launch(json::array({branch}));
        Frames(1);  // its first check counts the frame it runs in
        for (auto* s : c.before) bullet->AddSelect(s);
        // The start already counts 0.125 s of the 0.5 s, so three more frames use up the time and
        // the jump comes in frame 3.
        bullet->BroadcastListening(5);
        int to9 = passedOn ? 0 : -1, to8 = heardOn8 ? 0 : -1;
        for (int frame = 1; frame <= 8; ++frame) {
            if (frame == 1)
                for (auto* s : c.later) bullet->AddSelect(s);
            // Read before the frame runs: a value of 1 shows the pass-on came from AddSelect
            // itself and not from the next update. to8 is read after the frame, as the timeout
            // needs an update.
            if (to9 < 0 && passedOn) to9 = frame;
            Frames(1);
            if (to8 < 0 && heardOn8) to8 = frame;
        }
        EXPECT_EQ(to9, c.framesTo9) << c.what;
        EXPECT_EQ(to8, c.framesTo8) << c.what;
        EXPECT_LE(passedOn + heardOn8, 1) << c.what << ": one branch only";
        // SetUp clears this once per test, so each further case needs its own reset.
        heardOn8 = 0;
    }
}

TEST_F(FlowTest, WaitingForASelectionPassesOnAtTheFirstAddition) {
    CharacterActionControl* a = Enemy("a", {1, 0, 0});
    BattleSkillBulletControl* bullet = Launch(json::array({E("WaitSelectSkillData")}));
    Frames(3);
    EXPECT_EQ(passedOn, 0);
    // The pass-on is expected inside AddSelect, with no frame in between; removing and adding
    // again must not bring a second.
    bullet->AddSelect(a);
    EXPECT_EQ(passedOn, 1);
    bullet->RemoveSelect(a);
    bullet->AddSelect(a);
    EXPECT_EQ(passedOn, 1);
}

TEST_F(FlowTest, CasterSettingsAreSetAsTheirFlagsSay) {
    for (bool state : {true, false}) {
        CharacterActionControl* caster = Enemy("caster", {0, 0, 0});
        // Starting from State itself makes both rounds show a change, as the element writes the
        // opposite.
        caster->isMaxSkillStopNorSkill = state;
        Launch(json::array({E("SetMaxSkillStopNorSkillStateSkillData", {{"State", state}}),
                         E("IsSkillStopMoveSkillData")}),
            caster);
        EXPECT_EQ(caster->isMaxSkillStopNorSkill, !state);
        // IsSkillStopMoveSkillData is given no fields, so its defaults have to clear the three
        // flags.
        EXPECT_FALSE(caster->MaxSkillIsStopMove || caster->OtherSkillIsStopMove || caster->NorSkillIsStopMove);
    }
}

TEST_F(FlowTest, NormalAttackTargetsOfTheCasterJoinTheSelectionUntilTheElementStops) {
    CharacterActionControl* caster = Enemy("caster", {0, 0, 0});
    CharacterActionControl* a = Enemy("a", {1, 0, 0});
    CharacterActionControl* dead = Enemy("dead", {1, 0, 0});
    dead->SetIsDead(true);
    BattleSkillBulletControl* bullet = Launch(json::array({E("IfNorSkillSkillData")}), caster);
    EXPECT_EQ(passedOn, 1);
    auto strike = [&](CharacterContrBase* target, int skill) {
        // Plays the part of the caster's attack: the element hears the event on the caster and
        // judges it by the skill id and the target.
        caster->BroadcastListening(CharacterEventTP::NorSkillAttackBegin,
                                   {std::int64_t{10}, engine::Ref<CharacterContrBase>(target), skill});
    };
    strike(a, caster->NorSkillID() + 1);
    strike(dead, caster->NorSkillID());
    EXPECT_TRUE(changes.empty()) << "another skill, or a dead target";
    strike(a, caster->NorSkillID());
    EXPECT_EQ(changes, std::vector<std::string>{"+a"});
    bullet->ActionList.at(0)->StopAction(false);
    // Taken out first, so that a strike still heard would show up as a second +a.
    bullet->RemoveSelect(a);
    strike(a, caster->NorSkillID());
    EXPECT_EQ(changes, (std::vector<std::string>{"+a", "-a"}));
}

TEST_F(FlowTest, SlowMotionLastsUntilItsBulletEnds) {
    // With an idle scale of 1.5, a reset to plain 1 at the bullet's end would not pass the last
    // check.
    Game().SetIdleGameTimeScale(1.5f);
    BattleSkillBulletControl* bullet = Launch(json::array({E("GameDecelerationSkillData", {{"TimeScale", 0.25}})}));
    EXPECT_FLOAT_EQ(Game().GameTimeScale(), 0.25f);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.25f);
    EXPECT_EQ(passedOn, 1);
    bullet->SkillActionEnd();
    EXPECT_FLOAT_EQ(Game().GameTimeScale(), 1.5f);
}

TEST_F(FlowTest, TheSoundFollowsWhoIsSelectedAndABadNameIsReportedAndPassesOn) {
    std::map<std::string, engine::AudioClip*> clips;
    for (const char* name : {"houseHit", "enemyHit"})
        clips[name] = engine::AssetStore::Adopt(std::make_unique<engine::AudioClip>(name, 1.0f));
    AudioManager* audio = AudioManager::Instance();
    // The manager asks with its folder in front; cutting that off gives the key. An unknown name
    // returns null, which the missing case at the end depends on.
    audio->LoadResourceFunc = [&](const std::string& path) -> engine::AudioClip* {
        auto it = clips.find(path.substr(std::string(AudioManager::AudioFolder).size()));
        return it == clips.end() ? nullptr : it->second;
    };
    audio->Install();
    CharacterActionControl* a = Enemy("a", {1, 0, 0});
    struct Case {
        const char* what;
        bool same;
        std::vector<CharacterContrBase*> selected;
        const char* played;
    } cases[] = {
        {"the house selected", false, {a, house}, "houseHit"},
        {"only enemies", false, {a}, "enemyHit"},
        {"nobody", false, {}, "houseHit"},
        {"one sound for all", true, {a}, "houseHit"},
    };
    for (const Case& c : cases) {
        // The history grows over the cases, and the last two play the same clip; without the
        // count, the final case could pass on the sound of the one before.
        const std::size_t calls = engine::AudioTestHooks::History().size();
        passedOn = 0;
        BattleSkillBulletControl* bullet = Launch(json::array({E(
            "PlayAudioSkillData",
            {{"StarMsgIndex", 5}, {"IsSameAudio", c.same}, {"AudioName", "houseHit"}, {"AudioName1", "enemyHit"}})}));
        for (auto* s : c.selected) bullet->AddSelect(s);
        bullet->BroadcastListening(5);
        ASSERT_GT(engine::AudioTestHooks::History().size(), calls) << c.what;
        EXPECT_EQ(engine::AudioTestHooks::History().back().clip, c.played) << c.what;
        EXPECT_EQ(passedOn, 1) << c.what;
    }

    passedOn = 0;
    Launch(json::array({E("PlayAudioSkillData", {{"AudioName", "missing"}})}));
    EXPECT_TRUE(Logged("策划数据错误: PlayAudioSkillData"));
    EXPECT_EQ(passedOn, 1) << "the chain goes on";
}

/// A screen a skill opens; counts its shows and closes.
class SkillTipScreen : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* PathName = "Prefabs/UI/Skill/Canvas_SkillTip";
    static int RegistSystem(const std::string& className) {
        // Ties the prefab path to the class name, so opening by path can find this screen.
        UIManager::Instance().RegistFunctionCallFun(PathName, className);
        return 1;
    }
    void FindMember() override {}
    void OnAwake() override {}
    void OnShow(const NuvoFramework::UI::Base::ShowArgs&) override { ++shows; }
    void OnClose() override { ++closes; }
    // Static because the test does not make the instance itself; it reads the counts without
    // holding a screen, and clears them before the launch.
    inline static int shows = 0, closes = 0;
};

TEST_F(FlowTest, AScreenOpensWithTheElementAndClosesKeptWhenItsBulletEnds) {
    // The manager is set up before the launch: the screen opens during the bullet's start, and by
    // then its class, template and loader have to be in place.
    UiComponents::Register();
    UIClassRegistry::Add<SkillTipScreen>("Test", "SkillTipScreen");
    engine::AssetTestHooks::Add(SkillTipScreen::PathName, engine::Template::FromJson("Canvas_SkillTip", R"({
        "name": "Canvas_SkillTip", "components": [{"type": "Canvas"}, {"type": "UIHitTester"}],
        "children": [{"name": "Container_Anim"}]})"));
    InputControlManager::Instance()->Install();
    TimeTools::Instance();
    UIManager& ui = UIManager::Instance();
    ui.LoadResourceFunc = [](const std::string& path) { return RsLoadManager::Instance().Get(path); };
    ui.Install();
    SkillTipScreen::shows = SkillTipScreen::closes = 0;
    BattleSkillBulletControl* bullet = Launch(json::array({E("ShowUISkillData", {{"UIPath", SkillTipScreen::PathName}})}));
    EXPECT_EQ(SkillTipScreen::shows, 1);
    EXPECT_EQ(passedOn, 1);
    bullet->SkillActionEnd();
    // Half a second is allowed for the closing before the count is read.
    Frames(4);
    EXPECT_EQ(SkillTipScreen::closes, 1);
    ASSERT_NE(ui.GetUIByName(SkillTipScreen::PathName), nullptr) << "kept, not destroyed";
    EXPECT_FALSE(ui.GetUIByName(SkillTipScreen::PathName)->IsShowing());
}

TEST_F(FlowTest, AScreenThatCannotOpenIsReportedAndTheChainGoesOn) {
    // Registered, so the opening reaches the template load the kit writes down.
    UIManager::Instance().RegistFunctionCallFun("Prefabs/UI/Skill/Nope", "UISkillNope");
    BattleSkillBulletControl* bullet = Launch(json::array({E("ShowUISkillData", {{"UIPath", "Prefabs/UI/Skill/Nope"}})}));
    EXPECT_EQ(opened, std::vector<std::string>{"Prefabs/UI/Skill/Nope"});
    EXPECT_TRUE(Logged("策划数据错误: ShowUISkillData"));
    EXPECT_EQ(passedOn, 1);
    // The end of a bullet whose screen did not open must not ask for it again.
    bullet->SkillActionEnd();
    EXPECT_EQ(opened.size(), 1u);
}

TEST_F(FlowTest, RemovingAnElementStopsItWithoutPassingOn) {
    // The selection is empty, so Idx 3 would pass on after 0.25 s, two frames in. The second
    // element stops it, and its NextMsgIndex of -1 keeps it quiet too; twelve frames outlast the
    // CheckTime of 1 s.
    Launch(json::array({E("NoSelectedWaitTimeSkillData", {{"Idx", 3}, {"WaitTime", 0.25}, {"CheckTime", 1}}),
                     E("RemoveActionSkillData", {{"Idx", 4}, {"Index", 3}, {"NextMsgIndex", -1}})}));
    EXPECT_EQ(FramesToPassOn(12), -1);
}

TEST_F(FlowTest, ADescriptionElementBringsAnotherSkillsTextsAndRefusesToDescribeItself) {
    auto skill = [](int id, json elements) {
        return BattleSkillData::FromJson(
            {{"ConfigId", id}, {"LauncherData", {{"SkillBullet", {{"SkillElements", std::move(elements)}}}}}}, "test");
    };
    auto& dic = SkillManager::Instance().m_BattleSkillDataDic.item;
    dic[401] = skill(401, json::array({E("DelayTimeDestroyElemet", {{"DestroyTime", 1}, {"UpRota", 0.5},
                                                                     {"UpLanguageID", 1}})}));
    dic[402] = skill(402, json::array({E("GetSkillDesSkillData", {{"SkillID", 401}})}));
    dic[403] = skill(403, json::array({E("GetSkillDesSkillData", {{"SkillID", 403}})}));
    dic[404] = skill(404, json::array({E("GetSkillDesSkillData", {{"SkillID", 405}})}));
    dic[405] = skill(405, json::array({E("GetSkillDesSkillData", {{"SkillID", 404}})}));
    // The texts fit 1 + 0.5 * 2 = 2 and 1 + 0.5 * 4 = 3, worked from skill 401 by the second
    // argument, though 402 was asked.
    EXPECT_EQ(SkillManager::Instance().GetBattleSkillData(402, 2, 7)->UpDesList, std::vector<std::string>{"2"});
    EXPECT_EQ(SkillManager::Instance().GetBattleSkillData(402, 4, 7)->UpDesList, std::vector<std::string>{"3"});
    // 403 names itself, 404 goes by way of 405; each has to end with one new report and data that
    // is not null.
    for (int loop : {403, 404}) {
        const std::size_t before = LinesWith("策划数据错误: GetSkillDesSkillData").size();
        ASSERT_NE(SkillManager::Instance().GetBattleSkillData(loop, 1, 7), nullptr) << loop;
        EXPECT_EQ(LinesWith("策划数据错误: GetSkillDesSkillData").size(), before + 1) << loop;
    }
}

}  // namespace
