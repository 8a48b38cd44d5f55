/*
 * Steps the engine loop with fixed frame times and checks the measured rate, its text and the
 * labels drawn in the last frame.
 */
#include "framework/ShowFPS.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/testing/EngineTest.h"

namespace {

class ShowFPSTest : public engine::testing::EngineTest {
protected:
    // The line is static and would otherwise carry over into the next test.
    void TearDown() override {
        ShowFPS::customstring.clear();
        EngineTest::TearDown();
    }
    static std::vector<std::string> Texts() {
        std::vector<std::string> out;
        for (const engine::GuiLabel& l : engine::ImmediateGui::FrameLabels()) out.push_back(l.text);
        return out;
    }
};

TEST_F(ShowFPSTest, MeasuresOverTwoSecondsOfRealTimeAndDrawsFourLabels) {
    engine::Time::SetTargetFrameRate(30);
    engine::Time::SetQualityLevel(2);
    ShowFPS::customstring = "build 7";
    auto* fps = engine::SceneObject::Create("FPS")->AddComponent<ShowFPS>();
    engine::Time::SetTimeScale(0);  // a paused game is still measured
    // 59 frames of 1/30 second make about 1.97 seconds, just short of the window.
    engine::Loop::StepFrames(59, 1.0 / 30);
    EXPECT_EQ(fps->m_FPS, 0) << "two seconds are not yet past";
    // The 60th frame lands on about 2 seconds, where float rounding decides whether the window
    // ends; the 61st is past it either way.
    engine::Loop::StepFrames(3, 1.0 / 30);
    EXPECT_NEAR(fps->m_FPS, 30, 0.01);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"FPS: 30", "QualityLevel: 2", "TargetFrameRate: 30", "build 7"}));
    const auto& labels = engine::ImmediateGui::FrameLabels();
    // Labels are indexed in the order OnImmediateGui draws them: 2 is the target frame rate, 3 the
    // free line.
    EXPECT_EQ(labels[2].rect.x, 800);
    EXPECT_EQ(labels[3].rect.y, 60);
    EXPECT_EQ(labels[0].style.fontSize, 50);

    // The new window already holds a frame or two of 1/30 second, so the rate comes out slightly
    // above 24, which the tolerance allows for.
    engine::Loop::StepFrames(70, 1.0 / 24);
    EXPECT_NEAR(fps->m_FPS, 24, 0.2) << "the next window measures the slower frames";
    EXPECT_EQ(Texts().front(), fps->FpsText());
    engine::DestroyNow(fps->gameObject());
    engine::Loop::Step(1.0 / 30);
    EXPECT_TRUE(engine::ImmediateGui::FrameLabels().empty()) << "a pass draws only what is there this frame";
}

TEST_F(ShowFPSTest, TheRateHasAtMostOneDecimal) {
    auto* fps = engine::SceneObject::Create("FPS")->AddComponent<ShowFPS>();
    const std::pair<float, const char*> cases[] = {{29.96f, "FPS: 30"}, {29.5f, "FPS: 29.5"}, {0, "FPS: 0"}, {12.34f, "FPS: 12.3"}};
    for (auto [rate, text] : cases) {
        // Set directly, with no frame stepped, so that Update does not take part.
        fps->m_FPS = rate;
        EXPECT_EQ(fps->FpsText(), text);
    }
}

TEST_F(ShowFPSTest, LabelsOutsideTheGuiPassAreIgnored) {
    engine::ImmediateGui::Label({0, 0, 10, 10}, "stray");
    engine::Loop::Step(1.0 / 30);
    EXPECT_TRUE(engine::ImmediateGui::FrameLabels().empty());
}

}  // namespace
