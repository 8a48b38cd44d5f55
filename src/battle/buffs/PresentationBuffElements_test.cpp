/*
 * Checks the buff elements that show something: animations, skins, tint, skill icon, text tips and
 * hanging effects. The fixture loads the real tip template and a small language table, and the
 * tests then put buffs on hosts and step the engine loop by hand. Tips live in a static pool
 * shared by all tests, so the tests look at its list to see which are handed out and empty it
 * where one case could affect the next. Several buffs carry a second element that adds a state,
 * which shows when the list has moved past the first.
 */
#include <fstream>
#include <functional>
#include <iterator>

#include <gtest/gtest.h>

#include "battle/widgets/BattleWidgetPool.h"
#include "battle/widgets/ExComBattleTextTip.h"
#include "battle/buffs/BuffElementTestKit.h"
#include "config/BattleBuffConfig.h"
#include "config/FormulaTables.h"
#include "engine/anim/ParticleSystem.h"
#include "config/LanguageConfig.h"
#include "engine/testing/SampleData.h"
#include "ui/SpriteAtlasHelper.h"

namespace {

class PresentationBuffTest : public BuffElementTest {
protected:
    // The base set-up runs first, and the tip template must be registered before a buff asks for
    // one.
    void SetUp() override {
        BuffElementTest::SetUp();
        // The sample tip, as the game ships it.
        std::ifstream file(engine::testing::SampleDataDir() + "/Resources/" + ExComBattleTextTip::AssetsName +
                           ".json");
        std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        // A missing or unreadable file leaves the text empty, and stopping here gives a clearer
        // failure than a broken template would.
        ASSERT_FALSE(text.empty());
        engine::AssetTestHooks::Add(ExComBattleTextTip::AssetsName,
                                    engine::Template::FromJson("ExCom_BattleTextTip", text));
        // The text is the same in every language column, so the result does not depend on the
        // language in use.
        LanguageConfig::SetString(Table<LanguageConfig>({{{"ID", "77"},
                                                          {"CN", "眩晕"},
                                                          {"TC", "眩晕"},
                                                          {"VI", "眩晕"},
                                                          {"EN", "眩晕"},
                                                          {"TH", "眩晕"},
                                                          {"KR", "眩晕"}}}));
        FormulaTables::Install();
    }
    /// The slots of the tips handed out, shown or not.
    static std::vector<bool> Slots(const ExComBattleTextTip& tip) {
        std::vector<bool> shown;
        // An empty slot reads as not shown, which keeps the result as long as the slot array.
        for (const auto& slot : tip.recTrans_HurtArray) shown.push_back(slot && slot->gameObject()->IsActiveSelf());
        return shown;
    }
    // Returns the live list by reference, so each call sees the tips handed out at that moment.
    static std::vector<std::shared_ptr<ExComBattleTextTip>>& Tips() {
        return BattleWidgetPool<ExComBattleTextTip>::curList;
    }
};

// Each kind appears twice, with and without `IsEndPlayDefult`. Without it the changed animation or
// skin must still be there after the buff.
TEST_F(PresentationBuffTest, AnimationsAndSkinsGoBackToTheDefaultOnlyWhenAsked) {
    struct Case {
        std::string element;
        std::function<std::string(CharacterContrBase&)> read;
        const char* during;
        const char* after;
    };
    std::vector<std::string> skins;
    const auto idle = [](CharacterContrBase& h) { return h.curIdleAni; };
    const auto walk = [](CharacterContrBase& h) { return h.curWalkAni; };
    // The skin is read from the names the host reports, the last one being the current. With no
    // report yet it is an empty string, which matches no expected name.
    const auto skin = [&skins](CharacterContrBase&) { return skins.empty() ? std::string() : skins.back(); };
    const Case cases[] = {
        {E("ChangeFromIdleAniBuffData", R"("AniName":"attack","IsEndPlayDefult":true)"), idle, "attack", "idle"},
        {E("ChangeFromIdleAniBuffData", R"("AniName":"attack")"), idle, "attack", "attack"},
        {E("ChangeFromWalkAniBuffData", R"("AniName":"attack","IsEndPlayDefult":true)"), walk, "attack", "walk"},
        {E("ChangeFromWalkAniBuffData", R"("AniName":"attack")"), walk, "attack", "attack"},
        {E("ChangeSkinBuffData", R"("SkinName":"tou2","IsEndPlayDefult":true)"), skin, "tou2", "tou"},
        {E("ChangeSkinBuffData", R"("SkinName":"tou2")"), skin, "tou2", "tou2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.element);
        Define(721, c.element);
        CharacterActionControl* host = Make(Walker, {2, 0, 0});
        // Hooked up after the host is made, so the list holds no skin set while it was being
        // built.
        host->OnChangeSkin = [&skins](const std::string& name) { skins.push_back(name); };
        BuffActionContr* buff = Put(host, 721);
        EXPECT_EQ(c.read(*host), c.during);
        End(host, buff);
        EXPECT_EQ(c.read(*host), c.after);
        host->RecoveryDestroy();
        // Cleared after the host is destroyed, so a skin reported during that teardown cannot leak
        // into the next case.
        skins.clear();
    }
}

TEST_F(PresentationBuffTest, TheSkillIconStateIsRaisedAndTakenBackAndATintStays) {
    // The colour gives just `r` and `g`; `b` and `a` keep their defaults of 0 and 1, hence the
    // expected {1, 0.5, 0, 1}.
    Define(722, E("ChangeSkillIconStateBuffData", R"("IconStatePath":"Buff/Icon")") + "," +
                    E("ChangePrefabColorBuffData", R"("ChangeColor":{"r":1,"g":0.5})"));
    CharacterActionControl* host = Make(Walker, {2, 0, 0});
    BuffActionContr* buff = Put(host, 722);
    const auto* raised = LastArgs(host, CharacterEventTP::ChangeSkillIconState);
    ASSERT_NE(raised, nullptr);
    EXPECT_EQ(std::any_cast<int>(raised->at(0)), host->ID);
    EXPECT_EQ(std::any_cast<std::string>(raised->at(1)), "Buff/Icon");
    EXPECT_TRUE(std::any_cast<bool>(raised->at(2)));
    EXPECT_EQ(host->SkAni()->color, (engine::Color{1, 0.5f, 0, 1}));
    End(host, buff);
    EXPECT_FALSE(std::any_cast<bool>(LastArgs(host, CharacterEventTP::ChangeSkillIconState)->at(2)));
    // Exactly one event to show the icon and one to hide it; a third would mean that one of them
    // was raised twice.
    EXPECT_EQ(Raised(host, CharacterEventTP::ChangeSkillIconState), 2);
    EXPECT_EQ(host->SkAni()->color, (engine::Color{1, 0.5f, 0, 1})) << "a tint is not undone";
}

TEST_F(PresentationBuffTest, AHangingAnimationBlocksWalkAndIdleUntilItEndsOrTheBuffEnds) {
    // Both buffs follow the animation with a state element, so the state `Deposit` on the host
    // tells that the list has gone on. In 723 it must appear at once, in 724 after the animation
    // completes.
    Define(723, E("PlayAniOfHangBuffData", R"("AniName":"attack","IsLoop":true)") + "," + E("AddStateBuffData"));
    Define(724, E("PlayAniOfHangBuffData", R"("AniName":"attack","IsPlayEndNext":true)") + "," + E("AddStateBuffData"));
    CharacterActionControl* host = Make(Walker, {2, 0, 0});
    BuffActionContr* looping = Put(host, 723);
    EXPECT_FALSE(host->isCanPlayIdle);
    EXPECT_TRUE(host->IsHaveState(CharacterState::Deposit)) << "a looping animation does not hold the list";
    End(host, looping);
    EXPECT_TRUE(host->isCanPlayIdle);
    // The loop had no completion to release the block, so this release comes from the end of the
    // buff.
    EXPECT_EQ(host->idleStopNum, 0);

    BuffActionContr* once = Put(host, 724);
    EXPECT_FALSE(host->IsHaveState(CharacterState::Deposit)) << "the list waits for the animation";
    Run(30);  // "attack" lasts 0.5 s
    EXPECT_TRUE(host->IsHaveState(CharacterState::Deposit));
    // Here the completion has released the block while the buff still runs.
    EXPECT_EQ(host->idleStopNum, 0);
    End(host, once);
    // Ending the buff after the completion must not release again, which would take the count
    // below 0.
    EXPECT_EQ(host->idleStopNum, 0) << "released once";
    EXPECT_EQ(host->walkStopNum, 0);
}

TEST_F(PresentationBuffTest, ATipShowsItsCountEveryIntervalThenLetsItsListGoOn) {
    struct Case {
        int num;
        std::vector<double> shows;  // seconds of the buff
        bool ends;                  // within 10 s
    };
    // With `Cd` 2 and steps of 0.25 s the first show falls at 2.25, the first step past 2, and the
    // wait then starts over, giving 4.5 and 6.75. A count of 1 shows at once without waiting, 0
    // shows nothing and lets the list go on, and -1 keeps showing and holds the list for the whole
    // run.
    const Case cases[] = {
        {3, {2.25, 4.5, 6.75}, true},
        {0, {}, true},
        {1, {0}, true},
        {-1, {2.25, 4.5, 6.75, 9}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.num);
        Define(725, E("ShowBattleTipTextBuffData", R"("LangId":77,"Cd":2,"showWay":1,"Num":)" + std::to_string(c.num)) +
                        "," + E("AddStateBuffData"));
        CharacterActionControl* host = Make(Walker, {2, 0, 0});
        std::vector<double> shows;
        std::shared_ptr<ExComBattleTextTip> watched;
        double ended = -1;
        BuffActionContr* buff = Put(host, 725);
        // Frame 0 looks before any step, which catches what putting on the buff did by itself; 40
        // steps then cover 10 s.
        for (int frame = 0; frame <= 40; ++frame) {
            if (frame > 0) engine::Loop::Step(0.25);
            const double at = 0.25 * frame;
            if (!watched && !Tips().empty()) watched = Tips().back();
            if (watched && watched->recTrans_HurtArray[1]->gameObject()->IsActiveSelf()) {
                shows.push_back(at);
                // Hidden by hand after it is noted, so finding it active again means a new show
                // and not the old one still standing.
                watched->recTrans_HurtArray[1]->gameObject()->SetActive(false);
            }
            // Keeps the first time the state is seen, since it stays on the host afterwards.
            if (ended < 0 && host->IsHaveState(CharacterState::Deposit)) ended = at;
        }
        EXPECT_EQ(shows, c.shows);
        EXPECT_EQ(ended >= 0, c.ends);
        // The case that shows nothing may not have taken a tip at all, so there is a text and
        // position to compare just when one was seen.
        if (watched) {
            EXPECT_EQ(watched->text_HurtArray[1]->text(), "眩晕");
            EXPECT_EQ(watched->recTrans->position(), host->hurtUITranRoot->position());
        }
        End(host, buff);
        EXPECT_TRUE(Tips().empty()) << "the tip goes back to its pool";
        host->RecoveryDestroy();
        // Empties the pool so that the next case does not pick up a tip whose slots this loop has
        // switched off.
        ExComBattleTextTip::RecyclePool();
    }
}

TEST_F(PresentationBuffTest, ATipSitsOverEachKindOfHostAndShowsOnlyASlotInRange) {
    // The tip has three slots counted from 0: `showWay` 2 picks the last and 3 lies past the end,
    // so it must show none.
    Define(726, E("ShowBattleTipTextBuffData", R"("LangId":77,"Num":1,"showWay":2)"));
    Define(727, E("ShowBattleTipTextBuffData", R"("LangId":77,"Num":1,"showWay":3)"));
    houseSide.HouseHpPivot = engine::SceneObject::Create("HouseHpPivot")->transform();
    houseSide.HouseHpPivot->SetPosition({-4, 3, 0});
    Record(7, RoleInfo(7));
    PlayerContr* role = Spawn({-4, 1, 0});
    Start(role, 7);
    role->HUDTrans->SetPosition({-4, 2.5f, 0});
    CharacterActionControl* enemy = Make(Walker, {2, 0, 0});
    // Each kind of host keeps its tip anchor in a different place, so the anchor is listed beside
    // the host. They all stand at different positions, so a mix-up would show.
    struct Case {
        const char* name;
        CharacterContrBase* host;
        engine::Transform* anchor;
    };
    const Case cases[] = {{"enemy", enemy, enemy->hurtUITranRoot.get()},
                          {"house", house, houseSide.HouseHpPivot.get()},
                          {"role", role, role->HUDTrans.get()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BuffActionContr* buff = Put(c.host, 726);
        // One tip on the second and third pass as well, which holds only if the earlier hosts gave
        // theirs back.
        ASSERT_EQ(Tips().size(), 1u);
        const auto tip = Tips().back();
        EXPECT_EQ(Slots(*tip), (std::vector<bool>{false, false, true}));
        EXPECT_EQ(tip->recTrans->position(), c.anchor->position());
        EXPECT_EQ(tip->image_DebuffIconArray[2]->overrideSprite(), SpriteAtlasHelper::Instance().GetSprite(""))
            << "a buff without a config row shows the default icon";
        // Ended before the next buff goes on, so the last tip in the list belongs to 727.
        End(c.host, buff);
        buff = Put(c.host, 727);
        EXPECT_EQ(Slots(*Tips().back()), (std::vector<bool>{false, false, false}));
        End(c.host, buff);
    }
}

TEST_F(PresentationBuffTest, ABuffThatOutlivesTheBattlesTipsEndsWithoutThem) {
    // `Num` -1 and `Cd` 0 make the buff want to show on and on, so it is still busy with its tip
    // when the pool is emptied under it.
    Define(728, E("ShowBattleTipTextBuffData", R"("LangId":77,"Num":-1,"Cd":0)"));
    CharacterActionControl* host = Make(Walker, {2, 0, 0});
    BuffActionContr* buff = Put(host, 728);
    engine::Loop::Step(0.25);
    ASSERT_EQ(Tips().size(), 1u);
    ExComBattleTextTip::RecyclePool();
    engine::Loop::Step(0.25);
    EXPECT_TRUE(Tips().empty()) << "a destroyed tip is not taken again by the same buff";
    End(host, buff);
    // The end must not hand the destroyed tip back either, or a later buff would be given it from
    // the pool.
    EXPECT_TRUE(BattleWidgetPool<ExComBattleTextTip>::pool.empty());
}

}  // namespace

namespace {

TEST_F(PresentationBuffTest, ALoopingEffectIsHandedBackAtTheEndAndAOneOffPlaysOn) {
    // The first template loops and the second leaves `loop` out and lasts 5 s, long enough to be
    // still playing when the buff ends.
    engine::AssetTestHooks::Add("Vfx/Loop", engine::Template::FromJson("Loop", R"({"name": "Loop",
        "components": [{"type": "ParticleSystem", "loop": true}]})"));
    engine::AssetTestHooks::Add("Vfx/Once", engine::Template::FromJson("Once", R"({"name": "Once",
        "components": [{"type": "ParticleSystem", "duration": 5}]})"));
    Define(729, E("CreateVfxOfHangBuffData", R"("VfxPath":"Vfx/Loop","OffsetPos":{"x":1},"HeightRota":1,"Scale":2)") +
                    "," + E("CreateVfxOfHangBuffData", R"("VfxPath":"Vfx/Once")"));
    CharacterActionControl* host = Make(Walker, {2, 0, 0});
    BuffActionContr* buff = Put(host, 729);
    // Effects are named by their path, which `Find` would take for a path of names.
    const auto child = [&](const std::string& name) -> engine::Transform* {
        // Searches the direct children of the effect root, where `Apply` hangs the effects.
        for (int i = 0; i < host->VfxRoot->childCount(); ++i)
            if (host->VfxRoot->GetChild(i)->gameObject()->name() == name) return host->VfxRoot->GetChild(i);
        return nullptr;
    };
    // Held as references because the looping effect may be destroyed below; the check there
    // accepts an empty reference or an inactive object.
    const engine::Ref<engine::Transform> looping = child("Vfx/Loop");
    const engine::Ref<engine::Transform> once = child("Vfx/Once");
    ASSERT_TRUE(looping && once);
    const engine::Vector3 root = host->VfxRoot->position();
    // `OffsetPos` x 1 moves it sideways and `HeightRota` 1 lifts it by the full height. The offset
    // stays 1 although `Scale` is 2, as the scale applies to the effect and not to its place.
    EXPECT_EQ(looping->position(), (engine::Vector3{root.x + 1, root.y + host->Height, root.z}));
    EXPECT_EQ(looping->localScale(), (engine::Vector3{2, 2, 2}));
    EXPECT_TRUE(looping->gameObject()->GetComponent<engine::ParticleSystem>()->isPlaying());
    End(host, buff);
    // Lets the loop run on before looking, so that a destruction put off until then has taken
    // place.
    Run(1);
    EXPECT_TRUE(!looping || !looping->gameObject()->IsActiveSelf()) << "the looping effect is handed back";
    ASSERT_TRUE(once);
    EXPECT_TRUE(once->gameObject()->GetComponent<engine::ParticleSystem>()->isPlaying()) << "the one-off plays on";
}

}  // namespace
