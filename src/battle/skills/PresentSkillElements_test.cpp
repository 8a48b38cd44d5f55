// Skill elements that change how the caster looks and plays, and the coin show.
#include <gtest/gtest.h>

#include <set>

#include "battle/ABGameMgr.h"
#include "battle/BattleAudio.h"
#include "battle/skills/FlyCoinSkillData.h"
#include "battle/skills/RandomSknBonePosSkillData.h"
#include "engine/anim/ParticleSystem.h"
#include "battle/skills/SelectTestKit.h"
#include "engine/assets/AssetStore.h"
#include "engine/math/Random.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Text.h"
#include "framework/AudioManager.h"
#include "framework/TimeTools.h"
#include "resources/SpawnManager.h"

namespace {

using nlohmann::json;

}  // namespace

// Stands one enemy, playing idle at (2, 0, 0), in the caster's role. Tests start an element
// through Go, then read the caster's state and passedOn, which counts the hand-overs to the next
// step.
class PresentSkillTest : public SelectTest {
protected:
    // A power of two, so sums of steps stay exact in float: 8 steps are exactly 1 s.
    static constexpr float Step = 0.125f;
    void SetUp() override {
        SelectTest::SetUp();
        caster = Make(Walker, {2, 0, 0}, CampTP::Enemy);
        caster->SetIsMoveEnd(true);
        caster->PlayIdleAni();
    }
    /// `element` started on 5 by a bullet of the caster.
    BattleSkillBulletControl* Go(json element) {
        // Waiting for message 5 separates the launch from the start, so a test can broadcast 5
        // again to start the same element twice, as the coin test does.
        element["StarMsgIndex"] = 5;
        element["IsAtionOne"] = false;
        BattleSkillBulletControl* bullet = Start(json::array({element}), caster);
        bullet->BroadcastListening(5);
        return bullet;
    }
    std::string Current() const { return caster->SkAni()->CurrentName(); }

    CharacterActionControl* caster = nullptr;
};

// The hold is a counter on the caster, so releases must match holds. The loop takes it from 0 to 1
// and its stop back to 0. The one-shot starts on top of another block: 1 to 2, back to 1 at the
// completion, and still 1 after the stop.
TEST_F(PresentSkillTest, PlayFromCharacterAniReleasesItsHoldExactlyOnce) {
    // A held loop: walk and idle stay held until the stop.
    BattleSkillBulletControl* bullet = Go(E("PlayFromCharacterAniElement", {{"AniName", "attack"}, {"IsLoop", true}}));
    EXPECT_EQ(Current(), "attack");
    EXPECT_EQ(passedOn, 1);
    engine::Loop::Step(Step * 8);
    EXPECT_EQ(caster->idleStopNum, 1);
    bullet->RemoveAction(0);
    EXPECT_EQ(caster->idleStopNum, 0);
    EXPECT_EQ(caster->walkStopNum, 0);

    // A one-shot that ends the step: a second animation completes it at once.
    caster->IsCanPlayIdle(false);  // someone else's block
    bullet = Go(E("PlayFromCharacterAniElement", {{"AniName", "attack"}, {"IsPlayEndNext", true}}));
    // Still the 1 from the loop, which passed on as it started; with IsPlayEndNext the one-shot
    // waits for its completion.
    EXPECT_EQ(passedOn, 1);
    EXPECT_EQ(caster->idleStopNum, 2);
    caster->PlayAni("idle", true, false, 1, nullptr);
    EXPECT_EQ(caster->idleStopNum, 1);
    engine::Loop::Step(Step);
    EXPECT_EQ(passedOn, 2);
    // The completion was already handled. A second release here would take the count to 0 and lift
    // the block that somebody else still relies on.
    bullet->RemoveAction(0);
    EXPECT_EQ(caster->idleStopNum, 1) << "the stop after the completion releases nothing";
}

TEST_F(PresentSkillTest, IdleWalkAndSkinChangesOutlastTheStepButTheSkinComesBackWhenAsked) {
    // The suffix must not leak into the idle change: the stored name and the playing one are both
    // expected plain.
    caster->AniSuffix = "_x";
    Go(E("ChangeFromIdleAniElement", {{"AniName", "attack"}, {"IsPlayNow", true}}));
    EXPECT_EQ(caster->curIdleAni, "attack");
    EXPECT_EQ(Current(), "attack");
    Go(E("ChangeFromIdleAniElement", {{"AniName", "attack"}, {"IsPlayNow", true}}));
    EXPECT_EQ(passedOn, 2) << "the same name changes nothing and passes on";
    Go(E("ChangeFromWalkAniElement", {{"AniName", "die"}}));
    EXPECT_EQ(caster->curWalkAni, "die");
    std::vector<std::string> skins;
    caster->OnChangeSkin = [&](const std::string& name) { skins.push_back(name); };
    caster->DefaultSkinName = "tou";
    // Both runs put on tou2. The first is stopped without IsEndPlayDefult and adds nothing more;
    // the second one's stop adds the default tou, which makes three entries.
    Go(E("ChangeFromSkinSkillData", {{"SkinName", "tou2"}}))->RemoveAction(0);
    BattleSkillBulletControl* skin = Go(E("ChangeFromSkinSkillData", {{"SkinName", "tou2"}, {"IsEndPlayDefult", true}}));
    skin->RemoveAction(0);
    EXPECT_EQ(skins, (std::vector<std::string>{"tou2", "tou2", "tou"})) << "the default comes back only when asked";
}

// The anchors stand at heights 0, 2 and 4. With the house as target the element draws a storey,
// and with IsSetTo the move is complete when Go returns, so no step is needed before reading the
// handle.
TEST_F(PresentSkillTest, RandomHandleMoveDrawsEveryStoreyOfTheHouse) {
    engine::Transform* build = engine::SceneObject::Create("Build")->transform();
    houseSide.BuildRoot = build;
    for (int n = 1; n <= 3; ++n) {
        engine::Transform* anchor = engine::SceneObject::Create("Floor_" + std::to_string(n))->transform();
        anchor->SetParent(build, false);
        anchor->SetPosition({HouseX, 2.0f * (n - 1), 0});
    }
    houseSide.MaxFloor = 3;
    engine::Transform* hand = engine::SceneObject::Create("Hand")->transform();
    hand->SetParent(caster->SkAni()->transform(), false);
    hand->SetLocalPosition({0.25f, 0, 0});
    caster->SetTargetCharacter(house);
    engine::Random::InitState(3);
    std::set<float> heights;
    const json move = E("RandomSknBonePosSkillData",
                        {{"BoneName", "Hand"}, {"UseFloor", true}, {"IsSetTo", true}, {"OffPos", {{"y", 0.5}}}});
    // The seed is fixed, so the run repeats exactly; with even draws, 60 of them miss a storey
    // about once in 10 billion runs.
    for (int i = 0; i < 60; ++i) {
        Go(move);
        // OffPos is scaled by the handle's parent, so 0.5 times that scale is taken off to get the
        // storey's height. Rounding to hundredths keeps float noise from adding near-equal entries
        // to the set.
        heights.insert(std::round((hand->position().y - 0.5f * hand->parent()->lossyScale().y) * 100) / 100);
        EXPECT_EQ(hand->localPosition().x, 0.25f) << "x kept";
    }
    EXPECT_EQ(heights, (std::set<float>{0, 2, 4}));

    Go(E("RandomSknBonePosSkillData", {{"BoneName", "Nope"}}));
    EXPECT_TRUE(Logged(std::string(RandomSknBonePosSkillData::NoHandleError) + "Nope"));
    // 60 moves plus the one with the missing handle, which logs its error and still passes on.
    EXPECT_EQ(passedOn, 61);
}

// Adds what a coin needs: a template, a canvas to hold it, and a current game whose reward of 50
// is the base of the extra coins.
class FlyCoinTest : public PresentSkillTest {
protected:
    static constexpr const char* CoinPath = "Battle/AddCoin";
    void SetUp() override {
        PresentSkillTest::SetUp();
        TimeTools::Instance();  // the clock of the delayed calls
        engine::AssetTestHooks::Add(CoinPath, engine::Template::FromJson("AddCoin", R"({"name": "AddCoin",
            "components": [{"type": "TweenAnimation", "id": "coin", "duration": 1, "autoPlay": false}],
            "children": [{"name": "Vfx_Skill_Shamate_AddCoin", "components": [{"type": "ParticleSystem"}]},
                         {"name": "Coin", "children": [{"name": "Text_Coin", "components": [{"type": "Text"}]}]}]})"));
        game.SceneCanvas = engine::SceneObject::Create("SceneCanvas")->transform();
        game.Reward[FlyCoinSkillData::CoinItem] = 50;
        Game().CurGameMsg = &game;
        Game().SetExtraCoin(0);
    }
    void TearDown() override {
        // The global manager points at this fixture's own member, so the pointer has to go before
        // that member is destroyed.
        Game().CurGameMsg = nullptr;
        PresentSkillTest::TearDown();
    }
    void Die(CharacterContrBase* enemy) {
        MsgArgs args(MsgArgs::Array{engine::Ref<CharacterContrBase>(enemy)});
        MsgManager::Instance().Broadcast(BattleMsg::EnemyDie, &args);
    }
    // A coin counts as released once it is inactive or has left the canvas.
    std::vector<engine::SceneObject*> Shown() const {
        std::vector<engine::SceneObject*> out;
        for (engine::Transform* t : game.SceneCanvas->children())
            if (t->gameObject()->IsActiveSelf()) out.push_back(t->gameObject());
        return out;
    }
    IdleGameMgr game;
};

TEST_F(FlyCoinTest, EveryDeathShowsOneCoinThatIsReleasedOnce) {
    engine::AudioClip* chime = engine::AssetStore::Adopt(std::make_unique<engine::AudioClip>(FlyCoinSkillData::Sound, 3.0f));
    AudioManager* audio = AudioManager::Instance();
    audio->LoadResourceFunc = [chime](const std::string&) { return chime; };
    audio->Install();
    const json coin = E("FlyCoinSkillData", {{"AddCoinPath", CoinPath}, {"AddCoinCoefficient", 0.2}});
    BattleSkillBulletControl* bullet = Go(coin);
    bullet->BroadcastListening(5);  // started twice, listening once
    EXPECT_EQ(passedOn, 2);
    EXPECT_EQ(std::count(Game().poolPath.begin(), Game().poolPath.end(), CoinPath), 1);
    CharacterActionControl* a = Enemy("a", {1, 1, 0});
    CharacterActionControl* b = Enemy("b", {3, 2, 0});
    Die(a);
    Die(b);
    const auto coins = Shown();
    // This guards the indexing below, and it shows that the second start added no second listener,
    // which would have given four coins.
    ASSERT_EQ(coins.size(), 2u) << "two deaths in one frame, two coins";
    EXPECT_EQ(coins[0]->transform()->position(), (engine::Vector3{1, 1, 0}));
    EXPECT_EQ(coins[1]->transform()->position(), (engine::Vector3{3, 2, 0}));
    EXPECT_EQ(Game().ExtraCoin(), 20) << "10 a death, added up";
    int chimes = 0;
    for (auto* source : audio->gameObject()->GetComponents<engine::AudioSource>())
        if (source->isPlaying() && source->clip() == chime) {
            ++chimes;
            EXPECT_EQ(source->volume(), 1.0f);
            EXPECT_FALSE(source->loop());
        }
    EXPECT_EQ(chimes, 2) << "the second sound does not cut off the first";
    for (engine::SceneObject* c : coins) {
        EXPECT_EQ(c->transform()->Find("Coin/Text_Coin")->gameObject()->GetComponent<engine::Text>()->text(), "10");
        EXPECT_TRUE(c->transform()->Find("Vfx_Skill_Shamate_AddCoin")
                        ->gameObject()
                        ->GetComponent<engine::ParticleSystem>()
                        ->isPlaying());
    }

    // The tweens end after 1 s: released then, and not again at 5 s.
    for (int i = 0; i < 12; ++i) engine::Loop::Step(Step);
    EXPECT_TRUE(Shown().empty());
    // 1.5 s have passed; 40 more steps reach 6.5 s, so the 5 s release falls inside this loop and
    // must change nothing.
    for (int i = 0; i < 40; ++i) engine::Loop::Step(Step);
    EXPECT_TRUE(Shown().empty());

    bullet->RemoveAction(0);
    Die(a);
    EXPECT_TRUE(Shown().empty()) << "no more coins after the stop";
    EXPECT_EQ(Game().ExtraCoin(), 20);
}

TEST_F(FlyCoinTest, ACoinOfLongTweensGoesAfterFiveSecondsAndAMissingSoundCostsOnlyTheSound) {
    // The 10 s tween outlasts the 5 s limit, so the limit is what releases this coin. It has no
    // text or effect child either, and must still be shown.
    engine::AssetTestHooks::Add("Battle/BareCoin", engine::Template::FromJson("BareCoin", R"({"name": "BareCoin",
        "components": [{"type": "TweenAnimation", "id": "coin", "duration": 10, "autoPlay": false}]})"));
    AudioManager* audio = AudioManager::Instance();
    audio->LoadResourceFunc = [](const std::string&) -> engine::AudioClip* { return nullptr; };
    audio->Install();
    Go(E("FlyCoinSkillData", {{"AddCoinPath", "Battle/BareCoin"}}));
    Die(Enemy("a", {1, 1, 0}));
    EXPECT_TRUE(Logged(std::string(BattleAudio::LoadError) + FlyCoinSkillData::Sound));
    EXPECT_EQ(Shown().size(), 1u);
    // 38 steps are 4.75 s, just short of the limit; the 4 further steps reach 5.25 s, just past
    // it.
    for (int i = 0; i < 38; ++i) engine::Loop::Step(Step);
    EXPECT_EQ(Shown().size(), 1u);
    for (int i = 0; i < 4; ++i) engine::Loop::Step(Step);
    EXPECT_TRUE(Shown().empty());
}

TEST_F(FlyCoinTest, TheCoefficientGrowsWithTheLevel) {
    json file = {{"ConfigId", 78},
                 {"LauncherData",
                  {{"SkillBullet",
                    {{"SkillElements", json::array({E("FlyCoinSkillData", {{"AddCoinPath", CoinPath},
                                                                           {"AddCoinCoefficient", 0.1},
                                                                           {"UpRota", 0.05},
                                                                           {"UpLanguageID", 1}})})}}}}}};
    auto master = BattleSkillData::FromJson(file, "test");
    auto copy = BattleSkillData::CopyData(master, 4, 7);
    const auto* element =
        dynamic_cast<const FlyCoinSkillData*>(copy->LauncherData.SkillBullet.SkillElements.at(0).get());
    ASSERT_NE(element, nullptr);
    // The 4 given to CopyData multiplies UpRota: 0.1 + 0.05 * 4 = 0.3.
    EXPECT_FLOAT_EQ(element->AddCoinCoefficient, 0.1f + 0.05f * 4);
    ASSERT_FALSE(copy->UpDesList.empty());
    // The description holds the growth alone, not the total: 0.05 * 4 = 0.2, written as 20.
    EXPECT_EQ(copy->UpDesList.back(), "20");
}
