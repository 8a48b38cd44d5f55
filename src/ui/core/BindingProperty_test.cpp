/*
 * Checks that a binding property tells its listener about real changes only, and how it turns a
 * number and a null pointer into text.
 */
#include "ui/core/BindingProperty.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

TEST(BindingPropertyTest, NotifiesOldAndNewOnlyOnChange) {
    NuvoFramework::UI::Base::BindingProperty<int> p;
    std::vector<std::pair<int, int>> seen;
    p.SetValue(3);  // no listener yet
    p.OnValueChange.Add([&](const int& o, const int& n) { seen.emplace_back(o, n); });
    // The property already holds 3, so this call is silent; the step to 5 gives the only pair, (3,
    // 5).
    p.SetValue(3);
    p.SetValue(5);
    p.SetValue(5);
    EXPECT_EQ(seen, (std::vector<std::pair<int, int>>{{3, 5}}));
    EXPECT_EQ(p.Value(), 5);
    EXPECT_EQ(p.ToString(), "5");
    NuvoFramework::UI::Base::BindingProperty<const char*> empty;
    EXPECT_EQ(empty.ToString(), "Binding Value Null");
}

}  // namespace
