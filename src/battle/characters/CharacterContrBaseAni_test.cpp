/*
 * Drives a probe character through animation changes, counted blocks and the delay table, then
 * compares its fields and the `played` list with what the calls should have left. Time stands
 * still unless a test writes CurTime, so due times are exact. Nothing runs from the delay table
 * until UpdateDelayFunc is called by hand, apart from callbacks added with no delay.
 */
#include <gtest/gtest.h>

#include "battle/characters/CharacterTestKit.h"
#include "framework/Log.h"
#include "framework/Options.h"

namespace {

class CharacterAniTest : public CharacterKitTest {};

TEST_F(CharacterAniTest, IdleAndWalkTakeTheSuffixedAnimationWhenTheSkeletonHasIt) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0}, true);
    c->AniSuffix = "_2";
    c->ChangeIdleAni("idle", false);
    EXPECT_EQ(c->curIdleAni, "idle") << "no idle_2";
    c->ChangeWalkAni("walk", true);
    EXPECT_EQ(c->curWalkAni, "walk_2");
    // `played` notes the kind of animation requested, not the resolved name, hence "walk" beside
    // "walk_2".
    EXPECT_EQ(c->played.back(), "walk");
    c->ChangeWalkAni("fly", false);
    EXPECT_EQ(c->curWalkAni, "walk_2") << "a walk the skeleton lacks is not taken";
    c->played.clear();
    c->ChangeIdleAni("idle", true);
    EXPECT_TRUE(c->played.empty()) << "the current idle changes nothing";
}

TEST_F(CharacterAniTest, DieAnimationComparesWithTheCurrentDieNotTheIdle) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0}, true);
    // The idle is named "die" first, so a comparison with the idle would return early and play
    // nothing.
    c->ChangeIdleAni("die", false);
    c->ChangeDieAni("die", true);
    EXPECT_EQ(c->curDieAni, "die");
    EXPECT_EQ(c->played.back(), "die");
    c->played.clear();
    c->ChangeDieAni("die", true);
    EXPECT_TRUE(c->played.empty());
}

TEST_F(CharacterAniTest, SkinIsSetWhenKnownAndTheMirrorHearsEveryRequest) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0}, true);
    std::vector<std::string> heard;
    c->OnChangeSkin = [&](const std::string& s) { heard.push_back(s); };
    c->ChangeAniSkin("tou2");
    // The skeleton does not take "dan4", so the skin stays "tou2" while the listener still hears
    // both names.
    c->ChangeAniSkin("dan4");
    EXPECT_EQ(c->SkAni()->skin(), "tou2");
    EXPECT_EQ(heard, (std::vector<std::string>{"tou2", "dan4"}));

    ProbeCharacter* bare = Make(CampTP::Enemy, {0, 0, 0});
    bare->OnChangeSkin = c->OnChangeSkin;
    bare->ChangeAniSkin("tou");
    EXPECT_EQ(heard.size(), 2u) << "without a skeleton nothing happens";
}

TEST_F(CharacterAniTest, IdleAndWalkBlocksAreCountedAndReplayTheirAnimation) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    // Releasing at count zero leaves it at zero but still replays idle, which is the first entry
    // of `played`.
    c->IsCanPlayIdle(true);
    EXPECT_EQ(c->idleStopNum, 0);
    c->IsCanPlayWalkAndIdle(false, false);
    c->IsCanPlayWalkAndIdle(false, false);
    EXPECT_FALSE(c->isCanPlayIdle || c->isCanPlayWalk);
    // Two blocks less one release leaves a count of 1, so both animations are still blocked.
    c->IsCanPlayWalkAndIdle(true, true);
    EXPECT_FALSE(c->isCanPlayIdle || c->isCanPlayWalk);
    c->IsCanPlayWalkAndIdle(true, true);
    EXPECT_TRUE(c->isCanPlayIdle && c->isCanPlayWalk);
    // One idle from the first call, then idle and walk for each of the four combined calls: nine
    // entries.
    EXPECT_EQ(c->played, (std::vector<std::string>{"idle", "idle", "walk", "idle", "walk", "idle", "walk",
                                                   "idle", "walk"}));
}

TEST_F(CharacterAniTest, AnimationSpeedCombinesItsTerms) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    c->AniBaseScale = 2;
    c->ChangeAniScalePre(0.5f);
    c->ChangeAniScale(0.25f);
    // 2 * 1.5 + 0.25 gives 3.25, while a plain sum of the three terms would be 2.75.
    EXPECT_FLOAT_EQ(c->CurAniScale(), 3.25f);
    c->ResetAniScale();
    EXPECT_FLOAT_EQ(c->CurAniScale(), 2);
}

TEST_F(CharacterAniTest, DelayTableRunsOneDueCallbackPerFrameInTableOrder) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    std::vector<std::string> ran;
    auto f = [&](std::string n) { return CharacterContrBase::MakeDelayFunc([&ran, n] { ran.push_back(n); }); };

    c->AddDelayFunc(0, f("now"));
    EXPECT_EQ(ran, std::vector<std::string>{"now"});
    EXPECT_EQ(c->DelayFuncCount(), 0u);

    auto a = f("a"), b = f("b"), late = f("late");
    c->AddDelayFunc(1, a);
    c->AddDelayFunc(0.5f, b);
    c->AddDelayFunc(3, late);
    c->CurTime = 0.5;
    Options::Instance().LogLevel = Log::DebugLevel;
    // Had this been accepted, a would be due at 5.5. It is refused, so a stays due at 1.
    c->AddDelayFunc(5, a);
    EXPECT_TRUE(Logged("当前延迟跟新方法已经注册"));
    c->CurTime = 1;
    // At time 1 the first call runs a (due 1) because it is listed before b (due 0.5), the second
    // runs b, and the third finds only late, due at 3.
    c->UpdateDelayFunc();
    c->UpdateDelayFunc();
    c->UpdateDelayFunc();
    EXPECT_EQ(ran, (std::vector<std::string>{"now", "a", "b"})) << "a kept its first due time";
    EXPECT_EQ(c->DelayFuncCount(), 1u);

    c->RemoveDelayFunc(late);
    c->RemoveDelayFunc(late);
    EXPECT_EQ(c->DelayFuncCount(), 0u);
    c->AddDelayFunc(1, a);
    c->SetIsDead(true);
    c->CurTime = 9;
    c->UpdateDelayFunc();
    EXPECT_EQ(ran.size(), 3u) << "the dead run nothing";
}

TEST_F(CharacterAniTest, ADelayedCallbackMayAddItselfAgain) {
    ProbeCharacter* c = Make(CampTP::Enemy, {0, 0, 0});
    int runs = 0;
    CharacterContrBase::DelayFunc again;
    // The lambda holds `again` by reference, so it sees the handle assigned after the lambda was
    // built. Adding it again works because its entry is already off the table when it runs.
    again = CharacterContrBase::MakeDelayFunc([&] {
        ++runs;
        c->AddDelayFunc(1, again);
    });
    c->AddDelayFunc(1, again);
    // Each run adds the next one a second later, so the due times are 1, 2 and 3.
    for (double t : {1.0, 2.0, 3.0}) {
        c->CurTime = t;
        c->UpdateDelayFunc();
    }
    EXPECT_EQ(runs, 3);
    again.reset();
}

}  // namespace
