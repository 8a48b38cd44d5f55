/*
 * Tests a scroll view built from a template together with its viewport, content and scrollbar.
 * SetUp records in `heard` what the view reports. The tests set the position, move the bar or call
 * OnDrag directly, and compare the result with numbers that follow from the 600 hidden pixels.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/assets/Instantiate.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

// A 400-high viewport over a 1000-high content: 600 hidden below at the top.
class ScrollViewTest : public testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto t = Template::FromJson("List", R"({"name": "List", "rect": {"sizeOffset": [300, 400]},
            "components": [{"type": "ScrollView", "content": "Viewport/Content", "viewport": "Viewport",
                            "verticalScrollbar": "Bar"}],
            "children": [
              {"name": "Viewport", "rect": {"anchorMin": [0, 0], "anchorMax": [1, 1], "sizeOffset": [0, 0]},
               "children": [{"name": "Content", "rect": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1],
                                                          "sizeOffset": [0, 1000]}}]},
              {"name": "Bar", "components": [{"type": "Scrollbar", "direction": 2}]}]})");
        root = Instantiate(t.get());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests use `view` without
        // checking it.
        ASSERT_NE(root, nullptr);
        view = root->GetComponent<ScrollView>();
        ASSERT_NE(view, nullptr);
        // Added after the build, so `heard` holds only what the test itself causes.
        view->onValueChanged().Add([this](float v) { heard.push_back(v); });
    }
    UiRect* Content() const { return view->content.get(); }
    SceneObject* root = nullptr;
    ScrollView* view = nullptr;
    std::vector<float> heard;
};

TEST_F(ScrollViewTest, ThePositionMovesTheContentAndTheBarAndIsHeard) {
    ASSERT_NE(Content(), nullptr);
    ASSERT_TRUE(view->verticalScrollbar());
    EXPECT_FLOAT_EQ(view->verticalPosition(), 1) << "a new list shows its top";
    struct Case {
        float set;
        float position;
        float contentY;
    };
    // contentY is (1 - position) * 600; the inputs 2 and -1 show the clamping to 1 and 0.
    for (const Case& c : {Case{0, 0, 600}, Case{0.5f, 0.5f, 300}, Case{2, 1, 0}, Case{-1, 0, 600}}) {
        view->SetVerticalPosition(c.set);
        EXPECT_FLOAT_EQ(view->verticalPosition(), c.position) << c.set;
        EXPECT_FLOAT_EQ(Content()->anchorPosition().y, c.contentY) << c.set;
        EXPECT_FLOAT_EQ(view->verticalScrollbar()->value(), c.position) << c.set;
    }
    EXPECT_EQ(heard, (std::vector<float>{0, 0.5f, 1, 0})) << "each change once";

    // Unlike the view's own update of the bar, SetValue notifies, so the content moves to (1 -
    // 0.25) * 600 = 450.
    view->verticalScrollbar()->SetValue(0.25f);
    EXPECT_FLOAT_EQ(Content()->anchorPosition().y, 450) << "the bar drives the view";
    EXPECT_FLOAT_EQ(heard.back(), 0.25f);
}

TEST_F(ScrollViewTest, DraggingMovesWithinTheContentUnlessSwitchedOff) {
    PointerEvent drag;
    drag.delta = {0, 150};
    view->OnDrag(drag);
    EXPECT_FLOAT_EQ(view->verticalPosition(), 0.75f);
    // 150 + 5000 is cut to the overflow of 600, which is position 0.
    drag.delta = {0, 5000};
    view->OnDrag(drag);
    EXPECT_FLOAT_EQ(view->verticalPosition(), 0) << "stops at the bottom";
    view->draggable = false;
    // With dragging on, this would move the content back to 300, position 0.5.
    drag.delta = {0, -300};
    view->OnDrag(drag);
    EXPECT_FLOAT_EQ(view->verticalPosition(), 0);
}

TEST_F(ScrollViewTest, AContentThatFitsStaysAtTheTop) {
    // 300 in a viewport of 400 leaves no overflow, so MoveTo returns before it touches the content
    // or the listeners.
    Content()->SetSizeOffset({0, 300});
    view->SetVerticalPosition(0);
    EXPECT_FLOAT_EQ(view->verticalPosition(), 1);
    EXPECT_FLOAT_EQ(Content()->anchorPosition().y, 0);
    EXPECT_TRUE(heard.empty());
}

}  // namespace
}  // namespace engine
