/*
 * Checks that a slider's value stays within its range, first through direct calls and then through
 * components read from a JSON template. The first test drives one slider through a table of cases
 * and then shrinks its range under the value. The second looks up template children by path and
 * also covers a disabled canvas group.
 */
#include "engine/ui/Slider.h"

#include <gtest/gtest.h>

#include "engine/assets/Instantiate.h"
#include "engine/testing/EngineTest.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {
namespace {

class SliderTest : public testing::EngineTest {};

TEST_F(SliderTest, TheValueStaysInItsRangeAlsoWhenTheRangeMoves) {
    Slider* s = SceneObject::Create("Bar")->AddComponent<Slider>();
    struct Case {
        float max;
        float set;
        float value;
        float normalized;
    };
    // All rows share one slider whose minimum stays 0, so a set of -1 ends at 0.
    for (const Case& c : {Case{1, 0.25f, 0.25f, 0.25f}, Case{1, 2, 1, 1}, Case{1, -1, 0, 0}, Case{10, 12, 10, 1},
                          Case{10, 5, 5, 0.5f}}) {
        // The maximum goes in before the value; otherwise 12 would be clamped to the previous
        // row's maximum of 1 instead of 10.
        s->SetMaxValue(c.max);
        s->SetValue(c.set);
        EXPECT_FLOAT_EQ(s->value(), c.value) << c.max << " " << c.set;
        EXPECT_FLOAT_EQ(s->normalizedValue(), c.normalized) << c.max << " " << c.set;
    }
    s->SetMaxValue(2);  // 5 of 10 no longer fits
    EXPECT_FLOAT_EQ(s->value(), 2);
    // Both bounds are now 0, which takes the zero-span branch rather than dividing 0 by 0.
    s->SetMaxValue(0);
    EXPECT_FLOAT_EQ(s->value(), 0);
    EXPECT_FLOAT_EQ(s->normalizedValue(), 0) << "an empty range has no share";
}

TEST_F(SliderTest, TemplatesSetTheRangeBeforeTheValueAndSwitchCanvasGroups) {
    // "Full" keeps 7 only if its maximum of 10 is applied first, while "Over" has the default
    // maximum of 1 and so ends at 1.
    auto t = Template::FromJson("Bars", R"({"name": "Bars", "children": [
        {"name": "Full", "components": [{"type": "Slider", "maxValue": 10, "value": 7}]},
        {"name": "Over", "components": [{"type": "Slider", "value": 3}]},
        {"name": "Content", "components": [{"type": "CanvasGroup", "enabled": false, "alpha": 0.5}]}]})");
    SceneObject* root = Instantiate(t.get());
    ASSERT_NE(root, nullptr);
    auto get = [root](const char* path) { return root->transform()->Find(path)->gameObject(); };
    EXPECT_FLOAT_EQ(get("Full")->GetComponent<Slider>()->value(), 7);
    EXPECT_FLOAT_EQ(get("Full")->GetComponent<Slider>()->maxValue(), 10);
    EXPECT_FLOAT_EQ(get("Over")->GetComponent<Slider>()->value(), 1);
    auto* group = get("Content")->GetComponent<CanvasGroup>();
    ASSERT_NE(group, nullptr);
    EXPECT_FALSE(group->enabled());
    EXPECT_FLOAT_EQ(group->alpha, 0.5f);
}

}  // namespace
}  // namespace engine
