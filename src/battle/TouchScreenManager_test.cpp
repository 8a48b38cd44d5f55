/*
 * Plays finger slides through the real input manager and compares the world points the callbacks
 * receive. `Finger` injects one touch phase and runs a frame, `Record` makes callbacks that append
 * to `calls`, and the tests compare that list with points from `World`. `SetUp` leaves the manager
 * installed but unarmed, so a test has to call `SlidingScreen` before touches count.
 */
#include "battle/TouchScreenManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/BattleTestBase.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/Loop.h"
#include "engine/core/SpriteRenderer.h"
#include "engine/input/InputInjection.h"
#include "engine/platform/Application.h"
#include "framework/InputControlManager.h"

namespace {

using engine::InputInjection;
using engine::Vector2;
using engine::Vector3;

/// A slide read through the real input manager on the Android setting, over the battle
/// camera rig (its camera also the platform's main camera), with the marker template.
class TouchScreenManagerTest : public BattleTestBase {
protected:
    void SetUp() override {
        BattleTestBase::SetUp();
        engine::Application::SetPlatform(engine::Platform::Android);
        cam = MakeBattleCamera();
        // The tag makes this the camera `Camera::main` finds, so both camera choices of the
        // manager lead to the same one and `World` can predict the points.
        cam->gameObject()->SetTag("MainCamera");
        // Registered before the manager is installed, because the install is what loads the
        // marker.
        engine::AssetTestHooks::Add(TouchScreenManager::MarkerPath,
                                    engine::Template::FromJson("SlidingScreenPos", R"({"name": "SlidingScreenPos",
            "components": [{"type": "SpriteRenderer"},
                           {"type": "TweenAnimation", "id": "Show", "autoPlay": false, "autoKill": false}]})"));
        InputControlManager::Instance()->Install();
        Listen(BattleMsg::WaitSlidingScreen);
        Touch().Install();
    }
    static TouchScreenManager& Touch() { return TouchScreenManager::Instance(); }
    // The depth of 10 is the camera's distance from the plane z = 0, the same depth the manager
    // works out from the camera's position.
    Vector3 World(Vector2 screen) const { return cam->ScreenToWorldPoint({screen.x, screen.y, 10}); }
    TouchScreenManager::SlideCallback Record(const char* what) {
        return [this, what](Vector3 start, Vector3 end) { calls.push_back({what, start, end}); };
    }
    /// One frame with a touch of finger 0 beginning, moving or ending at `at`.
    static void Finger(char phase, Vector2 at) {
        if (phase == 'b') InputInjection::TouchBegin(0, at);
        if (phase == 'm') InputInjection::TouchMove(0, at);
        if (phase == 'e') InputInjection::TouchEnd(0, at);
        // An injected touch reaches the handlers when a frame reads the input, so without the step
        // nothing would be called.
        engine::Loop::Step(0.02);
    }
    bool MarkerShown() const {
        // A missing marker counts as hidden, so this can be asked in any state.
        return Touch().m_TouchSprite && Touch().m_TouchSprite->gameObject()->IsActiveInTree();
    }

    struct Call {
        std::string what;
        Vector3 start, end;
        bool operator==(const Call&) const = default;
    };
    engine::Camera* cam = nullptr;
    std::vector<Call> calls;
};

// Follows a slide from arming to its end, with one try before and one after it to show that
// unarmed touches are ignored.
TEST_F(TouchScreenManagerTest, AnArmedSlideReportsItsWorldPointsWithTheMarkerUnderTheFingerThenDisarms) {
    ASSERT_TRUE(Touch().m_TouchSprite);
    EXPECT_FALSE(MarkerShown()) << "made hidden";
    Finger('b', {100, 100});
    Finger('e', {100, 100});
    EXPECT_TRUE(calls.empty()) << "unarmed";

    Touch().SlidingScreen(Record("end"), true, Record("move"));
    EXPECT_EQ(Heard(BattleMsg::WaitSlidingScreen), 1);

    // The screen point (500, 500) lies at the centre of the view, which is the world origin here.
    const Vector3 centre{0, 0, 0};
    Finger('b', {500, 500});
    // The beginning of a touch already calls the move callback, with start and end at the same
    // point.
    EXPECT_EQ(calls, (std::vector<Call>{{"move", centre, centre}}));
    EXPECT_TRUE(MarkerShown());
    EXPECT_EQ(Touch().m_TouchSprite->transform()->position(), centre);
    EXPECT_TRUE(Touch().m_SpriteAni->IsPlaying());

    Finger('m', {750, 500});
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[1], (Call{"move", centre, World({750, 500})}));
    EXPECT_EQ(Touch().m_TouchSprite->transform()->position(), World({750, 500}));

    // No move to (750, 750) came before, so the end point is taken from the lifting of the finger
    // itself and not from the last move at (750, 500).
    Finger('e', {750, 750});
    ASSERT_EQ(calls.size(), 3u);
    EXPECT_EQ(calls[2], (Call{"end", centre, World({750, 750})}));
    EXPECT_FALSE(MarkerShown());
    EXPECT_FALSE(Touch().isCanTouch);
    EXPECT_FALSE(Touch().m_IsStartMove);
    EXPECT_FALSE(Touch().m_MoveCallBack);
    EXPECT_FALSE(Touch().m_ScreenEndCall);

    Finger('b', {500, 500});
    Finger('e', {600, 600});
    EXPECT_EQ(calls.size(), 3u) << "disarmed";
}

TEST_F(TouchScreenManagerTest, SlidesWithoutMarkerOrMoveCallbackAndTouchesOutOfTurn) {
    // Without the marker only the callbacks run; without a move callback the end still comes.
    Touch().SlidingScreen(Record("end"), false, nullptr);
    Finger('b', {500, 500});
    EXPECT_FALSE(MarkerShown());
    Finger('m', {750, 500});
    EXPECT_FALSE(MarkerShown());
    Finger('e', {750, 500});
    EXPECT_EQ(calls, (std::vector<Call>{{"end", {0, 0, 0}, World({750, 500})}}));

    // A move before any touch began changes nothing.
    calls.clear();
    Touch().SlidingScreen(Record("end"), true, Record("move"));
    // Arming leaves the points of the last slide in place, so they are zeroed by hand to make a
    // change by the early move visible.
    Touch().m_StartPos = Touch().m_EndPos = {};
    // The handler is called directly, since this is a move with no begin before it.
    Touch().OnTouchMove({750, 750});
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Touch().m_EndPos, (Vector3{0, 0, 0}));

    // A touch that began before the slide was armed ends it from the last slide's start.
    Finger('b', {250, 250});
    // Uses up the slide armed above and leaves its start at (250, 250), which the next check
    // relies on.
    Finger('e', {250, 250});
    calls.clear();
    // Nothing is armed yet, so this beginning is dropped and the stored start does not move to the
    // centre.
    InputInjection::TouchBegin(0, {500, 500});
    engine::Loop::Step(0.02);
    Touch().SlidingScreen(Record("end"), true, Record("move"));
    Finger('e', {750, 750});
    EXPECT_EQ(calls, (std::vector<Call>{{"end", World({250, 250}), World({750, 750})}}));
}

// The first end callback arms the second slide from inside the manager's own end handling; that
// slide must survive the rest of it.
TEST_F(TouchScreenManagerTest, AnEndCallbackMayArmTheNextSlide) {
    int ends = 0;
    Touch().SlidingScreen(
        [&](Vector3, Vector3) {
            ++ends;
            Touch().SlidingScreen(Record("second end"), false, nullptr);
        },
        false, nullptr);
    Finger('b', {500, 500});
    Finger('e', {500, 500});
    EXPECT_EQ(ends, 1);
    // Still armed after the first slide ended, so the disarming did not undo the arming done by
    // the callback.
    EXPECT_TRUE(Touch().isCanTouch);
    Finger('b', {500, 500});
    Finger('e', {750, 500});
    EXPECT_EQ(calls, (std::vector<Call>{{"second end", {0, 0, 0}, World({750, 500})}}));
}

// Uninstalling cuts off the touches but touches neither the armed slide nor the marker; the next
// install disarms and finds the same marker again.
TEST_F(TouchScreenManagerTest, UninstalledItHearsNoTouchAndTheMarkerOutlivesTheBattle) {
    engine::Ref<engine::SpriteRenderer> marker = Touch().m_TouchSprite;
    Touch().SlidingScreen(Record("end"), true, Record("move"));
    Touch().Uninstall();
    Finger('b', {500, 500});
    Finger('e', {500, 500});
    EXPECT_TRUE(calls.empty());
    EXPECT_TRUE(Touch().isCanTouch) << "the armed slide stays armed";

    Touch().Install();
    Touch().Install();
    EXPECT_EQ(Touch().m_TouchSprite.get(), marker.get()) << "made once";
    EXPECT_FALSE(Touch().isCanTouch);
    Touch().SlidingScreen(Record("end"), false, Record("move"));
    Finger('b', {500, 500});
    // Beginning a touch calls the move callback once, so a handler registered twice would give 2
    // here.
    EXPECT_EQ(calls.size(), 1u) << "heard once after two installs";
}

// The slide itself is armed by hand in this test; what the mode has to provide is that the touches
// arrive, and that they stop with the battle.
TEST_F(TouchScreenManagerTest, EveryModeHearsSlidesWhileItsBattleIsInstalled) {
    // `SetUp` has installed the manager already, so it is taken off first; otherwise the slides
    // would be heard without any help from the modes.
    Touch().Uninstall();
    for (const BattleTP mode : {BattleTP::Miner, BattleTP::DebuffInstance, BattleTP::ExpeditionInstance,
                                BattleTP::SkillPreview, BattleTP::CharFragInstance}) {
        SCOPED_TRACE(static_cast<int>(mode));
        calls.clear();
        Game().Install(std::make_shared<BattleLevelData>(), mode);
        WaitForLoads([] { return Game().GameIsStart; });
        Touch().SlidingScreen(Record("end"), false, nullptr);
        Finger('b', {500, 500});
        Finger('e', {500, 500});
        EXPECT_EQ(calls.size(), 1u);

        Game().Uninstall();
        // This slide is armed but gets no touches, so the count stays at 1. It is still armed when
        // the next mode starts, and that mode's install disarms it.
        Touch().SlidingScreen(Record("end"), false, nullptr);
        Finger('b', {500, 500});
        Finger('e', {500, 500});
        EXPECT_EQ(calls.size(), 1u) << "torn down";
    }
}

}  // namespace
