#include "engine/ui/ImmediateGui.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ImmediateGuiTest : public testing::EngineTest {};

struct Overlay : Behaviour {
    void OnImmediateGui() override {
        if (on) ImmediateGui::Label({10, 20, 100, 100}, "frame " + std::to_string(++frames), {20, {1, 0, 0, 1}});
    }
    bool on = true;
    int frames = 0;
};

std::vector<std::string> Texts() {
    std::vector<std::string> out;
    for (const GuiLabel& l : ImmediateGui::FrameLabels()) out.push_back(l.text);
    return out;
}

TEST_F(ImmediateGuiTest, EachPassKeepsOnlyItsOwnLabels) {
    auto* a = SceneObject::Create("a")->AddComponent<Overlay>();
    SceneObject::Create("b")->AddComponent<Overlay>();
    Loop::Step(0.02);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"frame 1", "frame 1"}));
    const GuiLabel& first = ImmediateGui::FrameLabels()[0];
    EXPECT_EQ(first.rect.x, 10);
    EXPECT_EQ(first.rect.height, 100);
    EXPECT_EQ(first.style.fontSize, 20);
    EXPECT_EQ(first.style.textColor.g, 0);

    a->on = false;
    Loop::Step(0.02);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"frame 2"})) << "last frame's labels are gone";
    a->gameObject()->SetActive(false);
    DestroyNow(SceneObject::Find("b"));
    Loop::Step(0.02);
    EXPECT_TRUE(Texts().empty());
}

}  // namespace
}  // namespace engine
