/*
 * Plays skills through the `SkillTest` fixture, moves the engine on by whole frames and compares
 * what casts, launchers, bullets and pools then hold. `Cast` starts a cast, `Frames` advances time
 * by 1/8 s a frame, `ended` gathers the casts that were let go, and `Log()` holds the lines
 * written by the skill's own events. Pools outlive a single cast, so several tests cast again on
 * purpose and compare addresses to tell a reused object from a new one. `ended` keeps adding up,
 * so a test with several rounds clears it or looks at its last entry.
 */
#include <algorithm>
#include <cstring>

#include "battle/skills/SkillTestKit.h"
#include "engine/core/SceneObject.h"

namespace {

using nlohmann::json;
using Strings = std::vector<std::string>;

}  // namespace

// The two random bounds are equal here, so `CreateBullets` applies no factor: the gap stays 0.5 s
// rather than becoming 1 s, and the frame counts below are exact.
TEST_F(SkillTest, ALauncherFiresItsBulletsOnItsIntervalAndTheCastEndsWithTheLastBullet) {
    ProbeCharacter* caster = Make(CampTP::Player, {2, 1, 0});
    // Each bullet ends itself one second after it starts.
    auto skill = Skill(json::array({E("fired", 0, -1, {{"EndBullet", true}, {"StartDelayTime", 1}}), E("start", 0, -1, {{"Hold", true}})}),
                       {{"BulletNum", 3}, {"LauncherSpaceTime", 0.5}, {"SpaceTimeRandomMin", 2}, {"SpaceTimeRandomMax", 2}});
    BattleSkillControl* cast = Cast(caster, skill);
    EXPECT_EQ(cast->gameObject()->name(), "SkillContrl" + std::to_string(caster->ID));
    EXPECT_EQ(cast->transform()->parent(), caster->transform());
    ASSERT_EQ(cast->LauncherList.size(), 1u);
    BattleSkillLauncherControl* launcher = cast->LauncherList[0].get();
    EXPECT_EQ(launcher->gameObject()->name(), "SkillLauncher31_0");
    EXPECT_EQ(launcher->SkillLauncherID(), 3100);

    std::vector<int> bulletsAt;  // live bullets after each frame
    // The first bullet ends on frame 9, the frame the third one starts, so the count stays at 2
    // there. It falls to 1 on frame 13, when the second bullet ends.
    for (int frame = 1; frame <= 14; ++frame) {
        Frames(1);
        bulletsAt.push_back(static_cast<int>(launcher->BulletControlList.size()));
    }
    // Starts at frames 1, 5 and 9 (0.5 s apart at 1/8 s a frame); each lives 8 frames.
    EXPECT_EQ(bulletsAt, (std::vector<int>{1, 1, 1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1}));
    EXPECT_TRUE(ended.empty());
    // The third bullet started on frame 9 and lives 8 frames, so it ends on frame 17, within the
    // frames 15 to 18 stepped here.
    Frames(4);
    EXPECT_EQ(ended, std::vector<BattleSkillControl*>{cast});
    EXPECT_TRUE(cast->isDestroy);
    EXPECT_EQ(cast->SkillConfigID, -1);
    EXPECT_EQ(BattleSkillManager::Instance().SpareCasts(31), 1u);
    // Three bullets needed two objects: the first was back in the pool on frame 9 before the third
    // was asked for.
    EXPECT_EQ(BattleSkillManager::Instance().SpareBullets(3100), 2u) << "the third bullet reused the first";
    EXPECT_EQ(LevelDataPool<BattleSkillData>::SpareCount(31), 1u) << "the skill copy went back";
}

TEST_F(SkillTest, BulletsTakeTheLauncherPlaceAndFanOutOverTheRange) {
    struct Case {
        int i, n;
        float range, angle;
    };
    // Bullet 3 of 4 over 80 has a step of 80 / 4 = 20 and pair number (3 - 0 + 2) / 2 = 2, which
    // gives 40. With an odd count bullet 0 is the middle one: for 5 its pair number is (0 - 1 + 2)
    // / 2 = 0.
    const std::vector<Case> cases = {
        {0, 2, 90, -45}, {1, 2, 90, 45},                                      // two
        {0, 3, 90, 0},   {1, 3, 90, -45},  {2, 3, 90, 45},                    // three
        {0, 4, 80, -20}, {1, 4, 80, 20},   {2, 4, 80, -40}, {3, 4, 80, 40},   // four
        {0, 5, 80, 0},   {1, 5, 80, -20},  {2, 5, 80, 20},  {3, 5, 80, -40}, {4, 5, 80, 40},
        {2, 4, 0, 0},    {0, 1, 90, 0},  // no range; a lone bullet has no fan to divide
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(BattleSkillLauncherControl::FanAngle(c.i, c.n, c.range), c.angle) << c.i << " of " << c.n;

    ProbeCharacter* caster = Make(CampTP::Player, {3, 2, 0});
    // The launcher inherits this turn and the fan adds to it. Two bullets over 60 degrees get -30
    // and 30, so they end up at -20, which reads back as 340, and at 40.
    caster->transform()->SetEulerAngles({0, 0, 10});
    BattleSkillControl* cast = Cast(caster, Skill(json::array({E("held", 0, -1, {{"Hold", true}})}), {{"BulletNum", 2}, {"LauncherAngleRange", 60}}));
    Frames(2);  // no interval: the second bullet follows on the next frame
    const auto& bullets = cast->LauncherList[0]->BulletControlList;
    ASSERT_EQ(bullets.size(), 2u);
    EXPECT_EQ(bullets[0]->gameObject()->name(), "SkillBullet31_0_0");
    EXPECT_EQ(bullets[1]->gameObject()->name(), "SkillBullet31_0_1");
    for (std::size_t i = 0; i < bullets.size(); ++i) {
        engine::Transform* t = bullets[i]->transform();
        EXPECT_NEAR((t->position() - engine::Vector3{3, 2, 0}).magnitude(), 0, 1e-4);
        EXPECT_NEAR(t->eulerAngles().z, i == 0 ? 340 : 40, 1e-3);
        EXPECT_EQ(bullets[i]->FromCharacter.get(), caster);
        EXPECT_EQ(bullets[i]->CampType, CampTP::Player);
    }
}

TEST_F(SkillTest, ASpareBulletFiredAgainLandsLastUnderTheSkillRootWithTheValuesOfItsFirstFlight) {
    // The root has to exist before `Install`, which looks it up by name and stores its transform.
    // Created later, it would leave the bullets without this parent.
    engine::Transform* root = engine::SceneObject::Create("@SkillRoot")->transform();
    BattleSkillManager::Instance().Install();
    ProbeCharacter* caster = Make(CampTP::Player, {3, 2, 0});
    caster->transform()->SetEulerAngles({0, 0, 10});
    // The uneven scale together with the turn makes the placed values sensitive: a spare that kept
    // something of its earlier parent would differ in the bytes compared below.
    caster->transform()->SetLocalScale({2, 0.5f, 1});
    const auto fire = [&] {
        BattleSkillControl* cast =
            Cast(caster, Skill(json::array({E("held", 0, -1, {{"Hold", true}})}), {{"LauncherAngleRange", 60}}));
        // One frame is enough, since the first bullet is fired on the frame after the cast.
        Frames(1);
        return cast;
    };
    struct Placed {
        engine::Vector3 local, scale;
        engine::Quaternion rotation;
    };
    const auto placed = [](const engine::Transform* t) {
        return Placed{t->localPosition(), t->localScale(), t->localRotation()};
    };

    BattleSkillControl* first = fire();
    ASSERT_EQ(first->LauncherList[0]->BulletControlList.size(), 1u);
    BattleSkillBulletControl* bullet = first->LauncherList[0]->BulletControlList[0].get();
    ASSERT_EQ(bullet->transform()->parent(), root) << "a new bullet goes the long way";
    const Placed before = placed(bullet->transform());
    // Recycling the cast also recycles its held bullet. `RecoveryBullet` does not move the object,
    // so the spare keeps waiting under the skill root, which is what the short way in
    // `PlaceUnderSkillRoot` relies on.
    first->FromCharacterRecoveryDestroy();
    ASSERT_EQ(BattleSkillManager::Instance().SpareBullets(3100), 1u);
    // This newer child takes the last place, so the spare can be last again only if the second
    // firing moves it.
    engine::SceneObject::Create("later")->transform()->SetParent(root);

    BattleSkillControl* second = fire();
    ASSERT_EQ(second->LauncherList[0]->BulletControlList[0].get(), bullet) << "the spare is reused";
    engine::Transform* t = bullet->transform();
    EXPECT_EQ(t->parent(), root);
    EXPECT_EQ(root->children().back(), t) << "as if it had passed under the launcher";
    EXPECT_EQ(root->childCount(), 2);
    const Placed after = placed(t);
    // Bytes are compared instead of values, so even a rounding difference in the last bit, or a
    // zero with another sign, makes the test fail.
    const auto same = [](const auto& a, const auto& b) { return std::memcmp(&a, &b, sizeof a) == 0; };
    EXPECT_TRUE(same(after.local, before.local));
    EXPECT_TRUE(same(after.scale, before.scale));
    EXPECT_TRUE(same(after.rotation, before.rotation));
    second->FromCharacterRecoveryDestroy();
}

// A bullet may end while it is being started, when `isCreateEnd` is still false and the launcher's
// end check therefore does nothing. The check after the last bullet has to catch this case. The
// 0.5 s gap shows that it runs before the wait: the cast is over after one frame, not after five.
TEST_F(SkillTest, ACastWhoseBulletEndsAtOnceStillEnds) {
    ProbeCharacter* caster = Make(CampTP::Enemy, {0, 0, 0});
    BattleSkillControl* cast = Cast(caster, Skill(json::array({E("end", 0, -1, {{"EndBullet", true}})}), {{"LauncherSpaceTime", 0.5}}));
    EXPECT_TRUE(ended.empty()) << "the first bullet waits one frame";
    Frames(1);
    EXPECT_EQ(ended, std::vector<BattleSkillControl*>{cast});
    EXPECT_EQ(Log(), (Strings{"end", "stop end"}));
}

TEST_F(SkillTest, ACastEndsWithItsCastersDeathOnlyWhenTheSkillSaysSo) {
    for (bool endsOnDeath : {true, false}) {
        ended.clear();
        ProbeCharacter* caster = Make(CampTP::Enemy, {0, 0, 0});
        // Each round has its own skill id, so the second round cannot be handed the pooled cast of
        // the first.
        const int id = endsOnDeath ? 41 : 42;
        BattleSkillControl* cast = Cast(caster, Skill(json::array({E("held", 0, -1, {{"Hold", true}})}), json::object(),
                                                      {{"IsDestroyFloorFromDie", endsOnDeath}}, id), id);
        Frames(1);
        // The death is announced without setting the dead flag: the cast is expected to react to
        // the callback itself.
        caster->DieCallBack.Invoke(caster);
        EXPECT_EQ(ended.size(), endsOnDeath ? 1u : 0u) << endsOnDeath;
        EXPECT_EQ(cast->isDestroy, endsOnDeath);
        if (!endsOnDeath) continue;
        // A second announcement would add another entry to `ended` if the recycled cast were still
        // subscribed to this caster.
        caster->DieCallBack.Invoke(caster);
        EXPECT_EQ(ended.size(), 1u) << "a recycled cast no longer hears its old caster";
    }
}

TEST_F(SkillTest, ACastWithoutALiveCasterOrDataEndsAtOnce) {
    ProbeCharacter* dead = Make(CampTP::Enemy, {0, 0, 0});
    dead->SetIsDead(true);
    ProbeCharacter* alive = Make(CampTP::Enemy, {0, 0, 0});
    struct Case {
        const char* what;
        CharacterContrBase* caster;
        bool withData;
    };
    // No frame is stepped in this loop, so the cast has to end inside the start call itself. The
    // empty launcher list shows that it gave up before making a launcher.
    for (const Case& c : std::vector<Case>{{"dead", dead, true}, {"gone", nullptr, true}, {"no data", alive, false}}) {
        ended.clear();
        BattleSkillControl* cast = Cast(c.caster, c.withData ? Skill(json::array()) : nullptr);
        EXPECT_EQ(ended, std::vector<BattleSkillControl*>{cast}) << c.what;
        EXPECT_TRUE(cast->LauncherList.empty()) << c.what;
    }
}

TEST_F(SkillTest, ALauncherOrBulletSwitchedOffWhileLiveSaysSoAndRecyclesItself) {
    ProbeCharacter* caster = Make(CampTP::Enemy, {0, 0, 0});
    // With a gap of 1 s the second bullet is due on frame 9. After one frame there is one live
    // bullet and a firing routine still waiting, and the test needs both.
    BattleSkillControl* cast = Cast(caster, Skill(json::array({E("held", 0, -1, {{"Hold", true}})}), {{"BulletNum", 2}, {"LauncherSpaceTime", 1}}));
    Frames(1);
    BattleSkillLauncherControl* launcher = cast->LauncherList[0].get();
    BattleSkillBulletControl* bullet = launcher->BulletControlList[0].get();
    // The bullet is switched off from outside, without going through its own recycling, which is
    // what the error line reports.
    bullet->gameObject()->SetActive(false);
    EXPECT_TRUE(Logged("非正常回收31"));
    EXPECT_TRUE(bullet->isDestroy);
    EXPECT_EQ(Log(), (Strings{"held", "stop held"}));

    // The launcher sits below the cast, which sits below the caster, so switching off the caster's
    // node disables the launcher too while its `isDestroy` is still false.
    cast->transform()->parent()->gameObject()->SetActive(false);  // the caster's node
    EXPECT_TRUE(Logged("非正常回收3100"));
    EXPECT_TRUE(launcher->isDestroy);
    // Ten more frames go past frame 9, so a second bullet would have added its own line to the log
    // if the routine were still running.
    Frames(10);
    EXPECT_EQ(Log().size(), 2u) << "its firing stopped with it";
}

TEST_F(SkillTest, ALaunchersTimedEndEndsTheCastAndDiesWithTheLauncher) {
    ProbeCharacter* caster = Make(CampTP::Enemy, {0, 0, 0});
    // The held bullet does not end by itself, so the timer is what ends this cast: 0.5 s is 4
    // frames, hence the checks after 3 frames and after 1 more.
    auto timed = Skill(json::array({E("held", 0, -1, {{"Hold", true}})}), {{"DestroyTime", 0.5}});
    BattleSkillControl* cast = Cast(caster, timed);
    Frames(3);
    EXPECT_TRUE(ended.empty());
    Frames(1);
    EXPECT_EQ(ended, std::vector<BattleSkillControl*>{cast}) << "a timed end reaches the cast";

    // Recycled early, the launcher is reused by the next cast of the copy; its old
    // timer must not end that cast before its own.
    auto copy = BattleSkillData::CopyData(masters.back(), 1, 7);
    // The copy went back to its pool when the first cast ended, so the same object comes out
    // again.
    ASSERT_EQ(copy, timed);
    ended.clear();
    BattleSkillControl* again = Cast(caster, copy);
    ASSERT_EQ(again, cast);
    BattleSkillLauncherControl* reused = cast->LauncherList[0].get();
    // Half of the 4-frame timer passes before the early recycling. If it kept running, it would
    // fire 2 frames into the third cast, which the 3 frames stepped below would reveal.
    Frames(2);
    cast->FromCharacterRecoveryDestroy();
    EXPECT_TRUE(reused->isDestroy);
    ended.clear();
    BattleSkillControl* third = Cast(caster, BattleSkillData::CopyData(masters.back(), 1, 7));
    ASSERT_EQ(third->LauncherList[0].get(), reused);
    Frames(3);
    EXPECT_TRUE(ended.empty()) << "the recycled run's timer was withdrawn";
    Frames(1);
    EXPECT_EQ(ended, std::vector<BattleSkillControl*>{third});
}

TEST_F(SkillTest, PoolsKeepFiveCastsPerSkillAndFourBulletsPerLauncher) {
    BattleSkillManager& manager = BattleSkillManager::Instance();
    std::vector<BattleSkillControl*> casts;
    std::vector<engine::Ref<BattleSkillControl>> castRefs;
    for (int i = 0; i < 6; ++i) {
        casts.push_back(engine::SceneObject::Create("C")->AddComponent<BattleSkillControl>());
        castRefs.emplace_back(casts.back());
    }
    // All six are handed back before one is taken out, so the list reaches its cap of five and the
    // last cast finds no room.
    for (BattleSkillControl* c : casts) manager.RemveSkill(31, c);
    // The list is full at this point. The search for a duplicate has to come before the cap check,
    // or this cast would be retired while the list still held it.
    manager.RemveSkill(31, casts[0]);  // already kept
    EXPECT_EQ(manager.SpareCasts(31), 5u);
    // An object that was let go is gone only after the engine has stepped, so the reference is
    // tested after this line.
    engine::Loop::Step(0.125);
    EXPECT_FALSE(castRefs[5]) << "the sixth is destroyed";
    // Spares are handed out from the front, so the cast returned first comes out first.
    EXPECT_EQ(manager.GetSkillControlFromPool(31), casts[0]);

    std::vector<BattleSkillBulletControl*> bullets;
    std::vector<engine::Ref<BattleSkillBulletControl>> bulletRefs;
    for (int i = 0; i < 5; ++i) {
        // The pool for this id is empty, so these are five different new bullets, one more than it
        // will keep.
        bullets.push_back(manager.GetBullet(3100));
        bulletRefs.emplace_back(bullets.back());
    }
    for (BattleSkillBulletControl* b : bullets) manager.RecoveryBullet(b, 3100);
    manager.RecoveryBullet(bullets[0], 3100);
    EXPECT_EQ(LinesWith("重复回收").size(), 1u);
    EXPECT_EQ(manager.SpareBullets(3100), 4u);
    EXPECT_EQ(bullets[0]->gameObject()->name(), "BulletPool3100");
    engine::Loop::Step(0.125);
    EXPECT_FALSE(bulletRefs[4]);
    EXPECT_EQ(manager.GetBullet(3100), bullets[0]);

    // The first cast and the first bullet were taken out above and are not in the pools now, so
    // the checks look at index 1 instead of 0.
    manager.Uninstall();
    engine::Loop::Step(0.125);
    EXPECT_FALSE(bulletRefs[1]) << "spares go with the battle";
    EXPECT_FALSE(castRefs[1]);
    EXPECT_EQ(manager.SpareCasts(31) + manager.SpareBullets(3100), 0u);
    // A cast that ends after the battle is gone is destroyed outright.
    manager.RemveSkill(31, casts[0]);
    engine::Loop::Step(0.125);
    EXPECT_FALSE(castRefs[0]);
}

// Beyond their caps the pools let casts, launchers and bullets go: the next ones made
// are those, revived, and must be new ones to the battle.
TEST_F(SkillTest, WhatTheFullPoolsLetGoComesBackAsNew) {
    BattleSkillManager& manager = BattleSkillManager::Instance();
    std::vector<BattleSkillBulletControl*> bullets;
    // Taking five before giving one back makes them distinct, and the fifth is the one the pool of
    // four has to let go.
    for (int i = 0; i < 5; ++i) bullets.push_back(manager.GetBullet(3100));
    BattleSkillBulletControl* fifth = bullets[4];
    int heard = 0;
    // A listener, a filter and a running time are left on the fifth bullet as marks of its first
    // life. The revived bullet must show none of them.
    fifth->AddListening(static_cast<int>(SkillBulletMsg::Start),
                        BattleSkillBulletControl::MsgEvent::Make([&heard](int, const auto&) { ++heard; }));
    fifth->SelectFiltCallBack = [](CharacterContrBase*) { return true; };
    fifth->curTime = 3;
    for (BattleSkillBulletControl* b : bullets) {
        // With this skill id the bullets return to the pool of launcher 3100, as the count below
        // shows.
        b->SkillID = 31;
        b->RecoveryDestroy();
    }
    const engine::Ref<BattleSkillBulletControl> gone(fifth);
    engine::Loop::Step(0.125);
    EXPECT_FALSE(gone);
    EXPECT_EQ(manager.SpareBullets(3100), 4u);
    // The four spares are used up in the order they came back, so the next request has to make a
    // bullet.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(manager.GetBullet(3100), bullets[i]);
    // The transform of a fresh object gives the last id issued so far. A revived bullet must take
    // new ones after it: last + 1 for its object and last + 3 for its component, although its
    // address is the old one.
    const engine::InstanceId last = engine::SceneObject::Create("last")->transform()->GetInstanceID();
    BattleSkillBulletControl* made = manager.GetBullet(3100);
    ASSERT_EQ(made, fifth);
    EXPECT_EQ(made->gameObject()->GetInstanceID(), last + 1);
    EXPECT_EQ(made->GetInstanceID(), last + 3);
    EXPECT_EQ(made->gameObject()->name(), "SkillBullet");
    EXPECT_TRUE(made->gameObject()->IsActiveSelf());
    EXPECT_FALSE(made->SelectFiltCallBack) << "a spare keeps its filter, a new bullet has none";
    EXPECT_EQ(made->SkillID, 0);
    EXPECT_EQ(made->curTime, 0);
    EXPECT_FALSE(made->isDestroy);
    made->BroadcastListening(SkillBulletMsg::Start);
    EXPECT_EQ(heard, 0) << "listeners of its first life are gone";

    // The revived bullet is still the fifth in this list, so it comes last again, finds the pool
    // full and is retired a second time.
    for (BattleSkillBulletControl* b : bullets) manager.RecoveryBullet(b, 3100);
    engine::Loop::Step(0.125);
    EXPECT_EQ(engine::RetiredCount<BattleSkillBulletControl>(), 1u);

    // Six casts of one bullet end at once: the last to end goes, with its spare launcher,
    // and so do two bullets.
    ProbeCharacter* caster = Make(CampTP::Player, {0, 0, 0});
    std::vector<BattleSkillControl*> casts;
    std::vector<engine::Ref<BattleSkillControl>> refs;
    const auto castSix = [&] {
        casts.clear();
        refs.clear();
        ended.clear();
        for (int i = 0; i < 6; ++i) {
            // The delay of 0.25 s keeps the casts alive until frame 3, so all six exist side by
            // side. Without that overlap a later cast could take a spare from an earlier one, and
            // the cap would not be reached.
            casts.push_back(Cast(caster, Skill(json::array({E("end", 0, -1, {{"EndBullet", true}, {"StartDelayTime", 0.25}})}))));
            refs.emplace_back(casts.back());
        }
        Frames(4);
        EXPECT_EQ(ended.size(), 6u);
    };
    // The six bullets are the four spares, the retired one made again and a new one. When they
    // end, four fit in the pool and two are retired.
    castSix();
    EXPECT_EQ(manager.SpareCasts(31), 5u);
    EXPECT_EQ(manager.SpareBullets(3100), 4u);
    EXPECT_EQ(engine::RetiredCount<BattleSkillControl>(), 1u);
    EXPECT_EQ(engine::RetiredCount<BattleSkillLauncherControl>(), 1u);
    EXPECT_EQ(engine::RetiredCount<BattleSkillBulletControl>(), 2u);
    // A reference to a retired object reads as empty, so the empty one tells which of the six
    // casts was let go.
    const auto lost = std::find_if(refs.begin(), refs.end(), [](const auto& r) { return !r; });
    ASSERT_NE(lost, refs.end());
    BattleSkillControl* retired = casts[static_cast<std::size_t>(lost - refs.begin())];
    const std::size_t firstRound = Log().size();
    const std::size_t errors = LinesWith("非正常回收").size();
    // `castSix` clears `casts` first, which is why the address of the retired cast was saved
    // before this call.
    castSix();
    EXPECT_EQ(casts[5], retired) << "made again after the five spares, it plays as the first time";
    EXPECT_EQ(Log().size(), 2 * firstRound);
    EXPECT_EQ(LinesWith("非正常回收").size(), errors);
    EXPECT_EQ(manager.SpareCasts(31), 5u);
    EXPECT_EQ(engine::RetiredCount<BattleSkillControl>(), 1u);

    manager.Uninstall();
    EXPECT_EQ(engine::RetiredCount<BattleSkillControl>() + engine::RetiredCount<BattleSkillLauncherControl>() +
                  engine::RetiredCount<BattleSkillBulletControl>(),
              0u)
        << "freed with the battle";
}

TEST_F(SkillTest, AnotherLauncherStartsWhereItIsToldAndKeepsTheCastAliveUntilItEnds) {
    ProbeCharacter* caster = Make(CampTP::Enemy, {0, 0, 0});
    auto skill = Skill(json::array({E("end", 0, -1, {{"EndBullet", true}, {"StartDelayTime", 0.25}})}));
    BattleSkillControl* cast = Cast(caster, skill);
    // The cast already has its top launcher, so this one gets index 1. It uses the same launcher
    // data, which lets the last lines check how many spares are kept for one data.
    BattleSkillLauncherControl* other = cast->CreateOtherLuancher(&skill->LauncherData, {4, 0, 0});
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->LauncherIndex, 1);
    EXPECT_FALSE(other->IsTopLauncher);
    EXPECT_NEAR(other->transform()->position().x, 4, 1e-5);
    // Both launchers fire on frame 1 and their bullets end 0.25 s later, on frame 3, so the cast
    // ends when the second of the two has reported.
    Frames(3);
    EXPECT_EQ(ended, std::vector<BattleSkillControl*>{cast});
    EXPECT_EQ(cast->LauncherControlPool.size(), 1u) << "one spare per launcher data";
    EXPECT_EQ(cast->CreateOtherLuancher(&skill->LauncherData, {}), nullptr) << "recycled";
}

// A pooled cast gets another skill copy at each cast: its top launcher still comes back,
// and the spares stay one per launcher.
TEST_F(SkillTest, ARecycledCastTakesItsSpareTopLauncherWhicheverCopyItCasts) {
    ProbeCharacter* caster = Make(CampTP::Player, {0, 0, 0});
    auto first = Skill(json::array({E("end", 0, -1, {{"EndBullet", true}})}));
    BattleSkillControl* cast = Cast(caster, first);
    ASSERT_EQ(cast->LauncherList.size(), 1u);
    // A reference is kept rather than a plain pointer: had the launcher been destroyed in between,
    // the comparison in the loop would fail.
    const engine::Ref<BattleSkillLauncherControl> launcher = cast->LauncherList[0];
    Frames(3);
    ASSERT_EQ(ended, std::vector<BattleSkillControl*>{cast});

    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        // The spare copy is held elsewhere: the next cast plays a new one.
        copies.push_back(BattleSkillData::CopyData(masters.back(), 1, 7));
        // The line above took the spare copy out and holds it, so this call has to build another.
        // Its launcher data therefore has a new address, and a spare looked up by that address
        // alone would be missed.
        auto next = BattleSkillData::CopyData(masters.back(), 1, 7);
        ASSERT_NE(next, copies.back());
        BattleSkillControl* again = Cast(caster, next);
        ASSERT_EQ(again, cast);
        ASSERT_EQ(again->LauncherList.size(), 1u);
        EXPECT_EQ(again->LauncherList[0], launcher);
        // The reused launcher must point at the data of the copy now being cast, not at that of
        // its previous run.
        EXPECT_EQ(launcher->SkillLauncherData, &next->LauncherData);
        Frames(3);
        EXPECT_EQ(ended.back(), cast);
        EXPECT_EQ(cast->LauncherControlPool.size(), 1u);
    }
}
