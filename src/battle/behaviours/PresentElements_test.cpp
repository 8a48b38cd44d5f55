// Behaviour elements that change how a character looks and sounds: animations, bone
// moves, effects and objects, sounds and visibility.
#include <gtest/gtest.h>

#include <set>

#include "battle/ABGameMgr.h"
#include "battle/BattleAudio.h"
#include "battle/behaviours/AniBehaviourElements.h"
#include "battle/behaviours/BehaviourTestKit.h"
#include "battle/behaviours/PlayOtherInsertCharacterData.h"
#include "battle/behaviours/RandomSknBonePosCharacterData.h"
#include "battle/behaviours/ShowBehaviourElements.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/assets/AssetStore.h"
#include "engine/audio/AudioSource.h"
#include "engine/math/Random.h"
#include "framework/AudioManager.h"

namespace {

constexpr int Inite = static_cast<int>(CharacterEventTP::Inite);

}  // namespace

/// Characters whose skeleton also has suffixed ("_2") idle, walk and attack animations,
/// a one-shot "roar" and a slot "Eye"; a house of three storeys at heights 0, 2 and 4.
class PresentTest : public BehaviourTest {
protected:
    void SetUp() override {
        BehaviourTest::SetUp();
        engine::Transform* build = engine::SceneObject::Create("Build")->transform();
        houseSide.BuildRoot = build;
        for (int n = 1; n <= 3; ++n) {
            engine::Transform* anchor = engine::SceneObject::Create("Floor_" + std::to_string(n))->transform();
            anchor->SetParent(build, false);
            // Names count from 1 but heights from 0, so "Floor_3" stands at 2 * (3 - 1) = 4.
            anchor->SetPosition({HouseX, 2.0f * (n - 1), 0});
        }
        // Both counts have to match the three anchors made above, or storeys would be drawn that
        // have no anchor.
        houseSide.MaxFloor = houseSide.orgMaxFloor = 3;
    }
    /// Gives `c` the rich skeleton; the old data stays alive for the entries that use it.
    CharacterActionControl* Rich(CharacterActionControl* c) {
        engine::SkeletonPlayer* sk = c->SkAni();
        kept.push_back(sk->skeletonData);
        // "die" has no "_2" twin, and there is no bone "Hand": tests that need one hang a scene
        // object of that name under the skeleton.
        sk->skeletonData = engine::SkeletonData::FromJson(nlohmann::json::parse(R"({
          "bones": [{"name": "root"}], "slots": [{"name": "Eye", "bone": "root"}], "skins": ["tou"],
          "animations": [{"name": "idle", "duration": 1}, {"name": "walk", "duration": 1},
                         {"name": "die", "duration": 1}, {"name": "attack", "duration": 0.5},
                         {"name": "idle_2", "duration": 1}, {"name": "walk_2", "duration": 1},
                         {"name": "attack_2", "duration": 0.5}, {"name": "roar", "duration": 0.5},
                         {"name": "roar_2", "duration": 0.5}]})"),
                                                          "rich");
        // The player has to be set up again after the swap, so that it works from the new
        // animations and not from the old data.
        sk->Initialize(true);
        return c;
    }
    /// A character standing idle, running `msg`, its own frames off
    /// (`Tick` runs its per-frame hook and its skeleton).
    CharacterActionControl* Ready(const std::vector<std::string>& msg) {
        CharacterActionControl* c = Rich(Behave(msg));
        Game().GameIsStart = false;
        c->SetIsMoveEnd(true);
        // Leaves "idle" on track 0. Elements that interrupt an animation need an entry there, and
        // several tests expect to come back to this one.
        c->PlayIdleAni();
        return c;
    }
    static void Tick(CharacterActionControl* c, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            // The engine steps first, so an animation that ends in this frame has sent its events
            // before the per-frame hook looks at the track.
            engine::Loop::Step(Dt);
            c->UpdateAction.Invoke();
        }
    }
    static std::string Current(const CharacterActionControl* c) { return c->SkAni()->CurrentName(); }

    std::vector<std::shared_ptr<const engine::SkeletonData>> kept;
};

// In these tests a broadcast of the first number starts the element and the second is what it
// sends on, so Count(c, 500) tells how often the element has passed on.
TEST_F(PresentTest, PlayOtherAniHoldsWalkAndIdleUntilItsEndAndReleasesThemOnce) {
    // A loop passes on at once and holds until it is stopped.
    CharacterActionControl* c = Ready({E("PlayOtherAni", 77, 500, R"(,"AniName":"roar","IsLoop":true)")});
    c->BroadcastListening(77);
    EXPECT_EQ(Current(c), "roar");
    // A loop has no end to wait for, so the pass-on comes with the start, while the holds on idle
    // and walk remain.
    EXPECT_EQ(Count(c, 500), 1);
    // Eight frames cover more than one round of the 0.5 s "roar"; the holds must stay at 1 and not
    // grow with each loop.
    Tick(c, 8);
    EXPECT_EQ(c->idleStopNum, 1);
    EXPECT_EQ(c->walkStopNum, 1);
    auto* loop = ActionOf<PlayOtherAniCharacterAction>(c);
    loop->StopAction(true);
    EXPECT_EQ(c->idleStopNum, 0);
    // One from the start of the loop and one from this stop.
    EXPECT_EQ(Count(c, 500), 2) << "a stop with pass-on";
    loop->StopAction(true);
    EXPECT_EQ(Count(c, 500), 2) << "a second stop does nothing at all";

    // A one-shot replaced by another animation counts as ended, once.
    CharacterActionControl* d = Ready({E("PlayOtherAni", 77, 500, R"(,"AniName":"roar")")});
    d->BroadcastListening(77);
    EXPECT_EQ(Count(d, 500), 0);
    // Brings the idle count to 2, one hold from the element and one from here, so that a release
    // too many can be told from the right one.
    d->IsCanPlayIdle(false);  // someone else's block
    // No frame runs between this call and the checks, so the element has to notice the replacement
    // at once and not on its next update.
    d->PlayAni("attack", false, false, 1, nullptr);
    EXPECT_EQ(Count(d, 500), 1);
    EXPECT_EQ(d->idleStopNum, 1);
    ActionOf<PlayOtherAniCharacterAction>(d)->StopAction(true);
    // A second release would bring the count to 0 and lift a block that belongs to someone else.
    EXPECT_EQ(d->idleStopNum, 1) << "the hold was released already";
    EXPECT_EQ(Count(d, 500), 1);
}

TEST_F(PresentTest, PlayOtherInsertPlaysOverTheCurrentAnimationAndReturnsToIt) {
    const std::string once = E("PlayOtherInsert", 77, 500, R"(,"AniName":"roar","Scale":2)");
    // Back to a looping attack, at its own scale.
    CharacterActionControl* c = Ready({once});
    // Gives the insert something other than idle or walk to interrupt, so the way back goes
    // through the recorded name, loop flag and scale.
    c->PlayAni("attack", true, false, 1, nullptr);
    c->BroadcastListening(77);
    EXPECT_EQ(Current(c), "roar");
    EXPECT_EQ(c->AniBaseScale, 2);
    // `IsPlayEndNext` is on by default, so nothing is passed on while the insert is still playing.
    EXPECT_EQ(Count(c, 500), 0);
    Tick(c, 2);  // 0.5 s of "roar" at double speed
    EXPECT_EQ(Current(c), "attack");
    EXPECT_TRUE(c->SkAni()->GetCurrent(0)->loop);
    EXPECT_EQ(c->AniBaseScale, 1);
    EXPECT_EQ(Count(c, 500), 1);

    // From idle: idle resumes by its own rules, under the suffix when there is one.
    CharacterActionControl* d = Ready({once});
    // Set after Ready has started plain "idle", so the track still shows the name without suffix
    // when the insert records it.
    d->AniSuffix = "_2";
    d->BroadcastListening(77);
    EXPECT_EQ(Current(d), "roar_2") << "the suffixed insert";
    Tick(d, 3);
    // The idle flag sends Restore to PlayIdleAni instead of a recorded name. Setting AniSuffix by
    // hand left curIdleAni at "idle", so that is what returns.
    EXPECT_EQ(Current(d), "idle");
    EXPECT_EQ(Count(d, 500), 1);

    // The character's own change wins: recorded, stopped, passed on, nothing replayed.
    CharacterActionControl* e = Ready({once});
    e->BroadcastListening(77);
    // Reaches the insert through its change hook, which records "attack" and stops with pass-on,
    // hence the count of 1 without a frame in between.
    e->PlayAni("attack", false, false, 1, nullptr);
    EXPECT_EQ(Current(e), "attack");
    EXPECT_EQ(Count(e, 500), 1);
    auto* insert = ActionOf<PlayOtherInsertCharacterAction>(e);
    EXPECT_FALSE(insert->isHaveAni);
    // A frame hook left attached would see "attack" where it expects "roar", stop again and raise
    // the count to 2.
    Tick(e, 1);
    EXPECT_EQ(Current(e), "attack");
    EXPECT_EQ(Count(e, 500), 1);
}

TEST_F(PresentTest, PlayOtherInsertWithoutTrackPassesOnAndChangesNothing) {
    // Uses Behave rather than Ready, because Ready would put an idle animation on the track.
    CharacterActionControl* c = Behave({E("PlayOtherInsert", 77, 500, R"(,"AniName":"roar","Scale":3)")});
    Game().GameIsStart = false;
    auto* sk = engine::SceneObject::Create("Bare")->AddComponent<engine::SkeletonPlayer>();
    // With no starting animation track 0 stays empty, though the player shares the character's
    // data; the empty track is the case under test.
    sk->startingAnimation.clear();
    sk->skeletonData = c->SkAni()->skeletonData;
    sk->Initialize(true);
    c->SetSkAni(sk);
    // Differs from the element's `Scale` of 3 and from the action's initial oldTimeScale of 1, so
    // a stop that wrote back either would show.
    c->AniBaseScale = 0.75f;
    c->BroadcastListening(77);
    EXPECT_EQ(Count(c, 500), 1);
    EXPECT_EQ(sk->TrackCount(), 0);
    ActionOf<PlayOtherInsertCharacterAction>(c)->StopAction(true);
    EXPECT_EQ(c->AniBaseScale, 0.75f);
}

TEST_F(PresentTest, ChangeAniIndexSwitchesToTheSuffixedSetEvenMidAttack) {
    CharacterActionControl* c = Ready({E("ChangeAniIndex", 77, 500, R"(,"AniSuffix":"_2","IsPlayNow":true)")});
    // The character already has the suffix the element asks for, while its idle name is still the
    // plain one.
    c->AniSuffix = "_2";
    c->BroadcastListening(77);
    EXPECT_EQ(Count(c, 500), 1);
    EXPECT_EQ(c->curIdleAni, "idle") << "the same suffix changes nothing";
    EXPECT_EQ(Current(c), "idle");

    CharacterActionControl* d = Ready({E("ChangeAniIndex", 77, 500, R"(,"AniSuffix":"_2","IsPlayNow":true)")});
    d->PlayAni("attack", false, false, 1, nullptr);
    // An uncommon speed marks the running attack, so the check below can tell that "attack_2" took
    // it over and did not start at 1.
    d->curTrackEntryOther->timeScale = 1.5f;
    d->BroadcastListening(77);
    EXPECT_EQ(Current(d), "attack_2");
    EXPECT_EQ(d->SkAni()->GetCurrent(0)->timeScale, 1.5f);
    EXPECT_FALSE(d->SkAni()->GetCurrent(0)->loop);
    EXPECT_EQ(d->curIdleAni, "idle_2");
    EXPECT_EQ(d->curWalkAni, "walk_2");
    // "attack_2" lasts 0.5 s, about 0.33 s at speed 1.5, so four frames are enough to see it end.
    Tick(d, 4);
    EXPECT_EQ(Current(d), "idle_2") << "back to standing after the attack";
}

TEST_F(PresentTest, TheLastAttachedNameRewriteDecides) {
    CharacterActionControl* c =
        Ready({E("ChangeOtherAni", 77, 500, R"(,"OldAniName":"roar","NewAniName":"attack")"),
               E("ChangeOtherAni", 78, 501, R"(,"OldAniName":"roar","NewAniName":"die")")});
    // Asks for "roar" and returns what really landed on the track, which shows the rewrite in
    // force at that moment.
    const auto play = [c] {
        c->PlayAni("roar", true, false, 1, nullptr);
        return Current(c);
    };
    c->BroadcastListening(77);
    c->BroadcastListening(78);
    EXPECT_EQ(play(), "die");
    // Taking off the later rewrite must uncover the earlier one, not drop both: "die" gives way to
    // "attack" and only then to "roar".
    ActionOf<ChangeOtherAniCharacterAction>(c, 1)->StopAction(false);
    EXPECT_EQ(play(), "attack");
    ActionOf<ChangeOtherAniCharacterAction>(c, 0)->StopAction(false);
    EXPECT_EQ(play(), "roar");
    EXPECT_FALSE(c->ReplaceAniNameFunc) << "nothing left hanging";
}

TEST_F(PresentTest, RandomBoneMoveDrawsEveryStoreyWhenTheTargetIsTheHouse) {
    CharacterActionControl* c =
        Ready({E("RandomSknBonePos", 77, 500, R"(,"BoneName":"Hand","UseFloor":true,"IsSetTo":true,"IsAtionOne":false)"),
               E("RandomSknBonePos", 78, 501, R"(,"BoneName":"Hand","UseFloor":true,"MinFloor":4,"MaxFloor":4)")});
    auto* hand = engine::SceneObject::Create("Hand")->transform();
    hand->SetParent(c->SkAni()->transform(), false);
    // The house as target is what makes the storeys of the test building count as places to draw
    // from.
    c->SetTargetCharacter(house);
    // A fixed seed gives the same 60 draws on each run, so the test cannot fail now and then for
    // missing a storey.
    engine::Random::InitState(7);
    std::set<float> heights;
    for (int i = 0; i < 60; ++i) {
        c->BroadcastListening(77);
        // Rounded to hundredths, as converting between local and world space may give 1.9999999
        // for 2, which the set would keep as another height.
        heights.insert(std::round(hand->position().y * 100) / 100);
    }
    EXPECT_EQ(heights, (std::set<float>{0, 2, 4}));
    EXPECT_EQ(Count(c, 500), 60);

    // A storey the house lacks: logged, the bone stays, the step ends.
    const engine::Vector3 before = hand->localPosition();
    // Both limits are 4 and the building has three storeys, so no draw can succeed.
    c->BroadcastListening(78);
    EXPECT_TRUE(Logged(std::string(RandomSknBonePosCharacterData::NoFloorError) + "4"));
    EXPECT_TRUE(hand->localPosition() == before);
    EXPECT_EQ(Count(c, 501), 1);
}

TEST_F(PresentTest, RandomBoneMoveReachesItsTargetOnTheFrameItsStepWouldPassIt) {
    CharacterActionControl* c = Ready(
        {E("RandomSknBonePos", 77, 500, R"(,"BoneName":"Hand","MoveSpeed":4,"IsEndNext":true)"),
         E("RandomSknBonePos", 78, 501, R"(,"BoneName":"Nope")")});
    auto* hand = engine::SceneObject::Create("Hand")->transform();
    hand->SetParent(c->SkAni()->transform(), false);
    CharacterActionControl* target = Make(Walker, {c->transform()->position().x, 3.2f, 0}, CampTP::Player);
    c->SetTargetCharacter(target);
    c->BroadcastListening(77);
    // The goal is put into the space of the bone's parent, because the checks below compare it
    // with a local position.
    const engine::Vector3 goal = hand->parent()->InverseTransformPoint(target->transform()->position());
    // Rounded up because the last step is usually a partial one: a distance of 3.2 at speed 4
    // takes 0.8 s, and a remainder costs one more frame.
    const int frames = static_cast<int>(std::ceil(goal.magnitude() / (4 * Dt)));
    Tick(c, frames - 1);
    EXPECT_FALSE(hand->localPosition() == goal);
    EXPECT_EQ(Count(c, 500), 0);
    Tick(c, 1);
    // An exact match proves that the last step stops at the goal; a full step would normally carry
    // the bone past it.
    EXPECT_TRUE(hand->localPosition() == goal);
    EXPECT_EQ(Count(c, 500), 1);

    c->BroadcastListening(78);
    EXPECT_TRUE(Logged(std::string(RandomSknBonePosCharacterData::NoBoneError) + "Nope"));
    EXPECT_EQ(Count(c, 501), 1) << "a missing bone ends the step";
}

TEST_F(PresentTest, EffectsAndObjectsComeAndGoWithTheElement) {
    // Spark ends by itself after 1 s while Glow loops without end. The two are meant to part ways
    // when their elements stop.
    engine::AssetTestHooks::Add("Vfx/Spark", engine::Template::FromJson("Spark", R"({"name": "Spark",
        "components": [{"type": "ParticleSystem", "duration": 1, "startLifetime": 0}]})"));
    engine::AssetTestHooks::Add("Vfx/Glow", engine::Template::FromJson("Glow", R"({"name": "Glow",
        "components": [{"type": "ParticleSystem", "loop": true}]})"));
    engine::AssetTestHooks::Add("Props/Flag", engine::Template::FromJson("Flag", R"({"name": "Flag"})"));
    IdleGameMgr game;
    game.ScenePoolParent = engine::SceneObject::Create("Pool")->transform();
    game.SceneRoot = engine::SceneObject::Create("SceneRoot")->transform();
    // The manager is a local of this test, so the pointer has to be cleared again before the test
    // returns.
    Game().CurGameMsg = &game;
    CharacterActionControl* c = Ready({E("PlayVFX", 77, 500, R"(,"VfxPath":"Vfx/Spark","IsFloor":true)"),
                                       E("PlayVFX", 78, 501, R"(,"VfxPath":"Vfx/Glow")"),
                                       E("CreatePrefab", 79, 502, R"(,"Path":"Props/Flag","Scale":2,"IsFloor":true)")});
    c->BroadcastListening(77);
    c->BroadcastListening(78);
    c->BroadcastListening(79);
    auto* spark = ActionOf<PlayVFXCharacterAction>(c, 0)->vfx.get();
    auto* glow = ActionOf<PlayVFXCharacterAction>(c, 1)->vfx.get();
    engine::SceneObject* flag = ActionOf<CreatePrefabCharacterAction>(c, 2)->obj.get();
    ASSERT_TRUE(spark && glow && flag);
    // `IsFloor` decides the parent: Spark has it set and hangs under the character, Glow does not
    // and goes to the pool parent.
    EXPECT_EQ(spark->transform()->parent(), c->VfxRoot.get());
    EXPECT_EQ(glow->transform()->parent(), game.ScenePoolParent.get());
    EXPECT_EQ(flag->name(), "Flag") << "no clone mark";
    EXPECT_EQ(flag->transform()->parent(), c->transform());
    EXPECT_EQ(flag->transform()->localScale(), (engine::Vector3{2, 2, 2}));

    // Taken while the objects still exist: these references turn empty when their object is
    // destroyed, which the plain pointers cannot show.
    const engine::Ref<engine::SceneObject> glowObject(glow->gameObject()), flagObject(flag);
    for (int i : {0, 1, 2}) ActionOf<CharacterActionElementInterface>(c, i)->StopAction(false);
    EXPECT_EQ(spark->transform()->parent(), game.ScenePoolParent.get()) << "a one-shot finishes where it is";
    EXPECT_TRUE(spark->isPlaying());
    // The removal is checked a frame later, as destroyed objects need not be gone within the same
    // call.
    Tick(c, 1);
    EXPECT_FALSE(glowObject) << "a loop goes with its element";
    EXPECT_FALSE(flagObject);
    const engine::Ref<engine::SceneObject> sparkObject(spark->gameObject());
    // Together with the frame before, this runs past the 1 s that Spark lasts.
    Tick(c, 10);
    EXPECT_FALSE(sparkObject) << "gone once played";
    Game().CurGameMsg = nullptr;
}

TEST_F(PresentTest, SoundsEndWithTheElementOnlyWhenAskedAndTheMusicComesBack) {
    std::map<std::string, engine::AudioClip*> clips;
    // At 30 s each, no clip can run out during the test; a silent one was stopped.
    for (const char* name : {"hit", "hum", "boss", "battle"})
        clips[name] = engine::AssetStore::Adopt(std::make_unique<engine::AudioClip>(name, 30.0f));
    AudioManager* audio = AudioManager::Instance();
    audio->LoadResourceFunc = [&](const std::string& path) -> engine::AudioClip* {
        // Cuts the audio folder off the front of the path, leaving the bare name the map is keyed
        // by. "missing" has no entry and yields null.
        auto it = clips.find(path.substr(std::string(AudioManager::AudioFolder).size()));
        return it == clips.end() ? nullptr : it->second;
    };
    audio->Install();
    IdleGameMgr game;
    game.BGMName = "battle";
    Game().CurGameMsg = &game;
    // Looks through the sources for one that is playing this clip, since a test cannot know which
    // channel a sound was given.
    const auto sounding = [audio](const std::string& name) {
        for (auto* s : audio->gameObject()->GetComponents<engine::AudioSource>())
            if (s->isPlaying() && s->clip() && s->clip()->name() == name) return true;
        return false;
    };
    CharacterActionControl* c = Ready({E("PlayAudio", 77, 500, R"(,"AudioName":"hit","IsEndStop":false)"),
                                       E("PlayAudio", 78, 501, R"(,"AudioName":"hum")"),
                                       E("PlayBGAudio", 79, 502, R"(,"BGAudioName":"boss","Volume":0.5)"),
                                       E("PlayAudio", 80, 503, R"(,"AudioName":"missing")")});
    // Ready switched the battle off, but a sound without `IsEndStop` is expected to outlast its
    // element only while the battle runs.
    Game().GameIsStart = true;
    for (int id : {77, 78, 79, 80}) c->BroadcastListening(id);
    EXPECT_TRUE(sounding("hit"));
    EXPECT_TRUE(sounding("hum"));
    EXPECT_EQ(audio->CurrentMusicName, "boss");
    EXPECT_TRUE(Logged(std::string(BattleAudio::LoadError) + "missing")) << "a missing clip is the designer's";
    // A clip that cannot be loaded must not hold up the chain, so its element passes on like the
    // others.
    EXPECT_EQ(Count(c, 503), 1);

    for (int i : {0, 1, 2, 3}) ActionOf<CharacterActionElementInterface>(c, i)->StopAction(false);
    EXPECT_TRUE(sounding("hit")) << "a one-shot without IsEndStop plays on while the battle runs";
    EXPECT_FALSE(sounding("hum"));
    // The name comes from the game manager's `BGMName`, and the volume must return to 1 after the
    // 0.5 that "boss" was played at.
    EXPECT_EQ(audio->CurrentMusicName, "battle");
    EXPECT_EQ(audio->MusicChannel()->volume(), 1.0f);
    Game().CurGameMsg = nullptr;
}

TEST_F(PresentTest, MissingPartsAreLoggedForTheDesignersAndTheChainGoesOn) {
    CharacterActionControl* c = Ready(
        {E("ShowHideObj", 77, 500, R"(,"Path":"Nope/Eye","IsShow":true)"),
         E("PlayPathAniOfOtherAni", 78, 501, R"(,"Path":"Prop","AniName":"roar")"),
         E("PlayPathAniOfOtherAni", 79, 502, R"(,"Path":"VFXRoot","AniName":"roar")"),
         E("PlayWalkAni", 80, 503, R"(,"AniName":"walk_2")"),
         E("ShowHideAniSlot", 81, 504, R"(,"SlotName":"Eye")")});
    for (int id : {77, 78, 79, 80, 81}) c->BroadcastListening(id);
    const std::string head = "策划同学！！！！，敌人Action" + std::to_string(graphId);
    for (const std::string& line :
         {std::string("策划！！！敌人预制下没有路径或者场景下没有路径Nope/Eye"),
          head + "配置组件：路径动画组件播放动画-动画组件运行中的路径配置错误",
          head + "配置组件：路径动画组件播放动画-动画组件运行中的路径 没有动画组件SkeletonPlayer",
          c->gameObject()->name() + "PlayWalkAniCharacterAction"})
        EXPECT_TRUE(Logged(line)) << line;
    // Whether its part was found or not, each element passes on exactly once; a missing pass-on
    // would stall whatever waits for it.
    for (int next = 500; next <= 504; ++next) EXPECT_EQ(Count(c, next), 1) << next;
    // "walk_2" exists, so the walk animation is switched although a line naming the action is
    // logged as well.
    EXPECT_EQ(c->curWalkAni, "walk_2");
    // A hidden slot stays on the skeleton and is only made fully transparent.
    EXPECT_EQ(c->SkAni()->SlotColor("Eye")->a, 0.0f);
}

TEST_F(PresentTest, CountedBlocksStayThroughRecoveryAndWidgetsFollowTheirSwitch) {
    CharacterActionControl* c = Ready({E("IsCanPlayIdleAni", 77, 500), E("IsCanPlayWalkAni", 77, 501),
                                       E("ShowHideHPUI", 78, 502), E("ShowHideObj", 79, 503, R"(,"Path":"VFXRoot")"),
                                       E("ShowHideHurtUI", 78, 504)});
    c->BroadcastListening(77);
    EXPECT_EQ(c->idleStopNum, 1);
    EXPECT_EQ(c->walkStopNum, 1);
    // Goes through recovery instead of StopAction: the counts must still be 1 afterwards, so
    // recovery may neither release the holds nor add to them.
    for (int i : {0, 1}) ActionOf<CharacterActionElementInterface>(c, i)->RecoveryDestroy();
    EXPECT_EQ(c->idleStopNum, 1) << "data that blocks also unblocks";
    EXPECT_EQ(c->walkStopNum, 1);

    c->BroadcastListening(79);
    EXPECT_FALSE(c->VfxRoot->gameObject()->IsActiveSelf());
    // The character's links to its widgets are weak, so each is locked and checked before use; the
    // locked pointers then keep them alive for the last checks.
    auto bar = c->exComSceneHP.lock();
    ASSERT_TRUE(bar);
    auto numbers = c->exComHurt.lock();
    ASSERT_TRUE(numbers);
    // One broadcast starts both elements, the health bar's and the hurt numbers', and each has to
    // switch off its own widget.
    c->BroadcastListening(78);
    EXPECT_FALSE(bar->isShow);
    EXPECT_FALSE(numbers->isShow);
}
