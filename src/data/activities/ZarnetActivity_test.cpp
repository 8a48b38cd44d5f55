/*
 * Checks how an activity finds its semicolon-separated arguments, which default content each kind
 * gets, and how the discount kind turns its arguments into ids, with -1 and a log line for one
 * that is missing or no number.
 */
#include "data/activities/ZarnetActivity.h"

#include <gtest/gtest.h>

#include "data/activities/ZarnetIapDiscountActivity.h"
#include "engine/testing/EngineTest.h"

namespace {

class ZarnetActivityTest : public engine::testing::EngineTest {};

TEST_F(ZarnetActivityTest, ArgumentsAreReadUnderTheTaggedKey) {
    ZarnetActivity activity;
    EXPECT_EQ(activity.GetKey(), "args");
    EXPECT_EQ(activity.GetValue(0), "");
    activity.tag = "spring";
    EXPECT_EQ(activity.GetKey(), "spring|args");
    // Both keys are present, so reading 5, 6 and 7 proves that the tagged entry wins and "1;2" is
    // not mixed in.
    activity.content = {{"args", "1;2"}, {"spring|args", "5;6;7"}};
    const struct {
        int index;
        const char* value;
    } cases[] = {{0, "5"}, {1, "6"}, {2, "7"}, {3, ""}, {-1, ""}};
    for (const auto& c : cases) EXPECT_EQ(activity.GetValue(c.index), c.value) << c.index;
}

TEST_F(ZarnetActivityTest, DefaultContentFollowsTheKind) {
    const struct {
        int kind;
        const char* args;  // null: no entry
    } cases[] = {{4, R"({"CombinationActivityConfigId":1})"}, {3, "-1;-1;-1"}, {2, "-1"}, {1, nullptr}};
    for (const auto& c : cases) {
        ZarnetActivity activity;
        activity.activityType = c.kind;
        // The old entry must vanish for each kind: content is replaced, not merged, and kind 1
        // ends up empty.
        activity.content = {{"old", "x"}};
        activity.ChangeContent();
        if (c.args) EXPECT_EQ(activity.content, (ZarnetActivity::Content{{"args", c.args}})) << c.kind;
        else EXPECT_TRUE(activity.content.empty()) << c.kind;
    }
}

TEST_F(ZarnetActivityTest, ADiscountArgumentThatIsNoNumberIsMinusOneAndLogged) {
    ZarnetIapDiscountActivity discount;
    discount.content = {{"args", "13;x;1004"}};
    EXPECT_EQ(discount.Id(), 13);
    EXPECT_EQ(discount.IapPackId(), -1);
    EXPECT_TRUE(Logged(R"(ZarnetIapDiscountActivity Config Error IapPackId, content:{"args":"13;x;1004"})"));
    EXPECT_EQ(discount.DiscountPackId(), 1004);
    // A single argument leaves nothing at the third place, which must read as -1 just like text
    // that is no number.
    discount.content = {{"args", "7"}};
    EXPECT_EQ(discount.DiscountPackId(), -1);
    EXPECT_TRUE(Logged("ZarnetIapDiscountActivity Config Error DiscountId, content:"));
    discount.content.clear();
    EXPECT_EQ(discount.Id(), -1);
    EXPECT_TRUE(Logged("ZarnetIapDiscountActivity Config Error Id, content:{}"));
}

}  // namespace
