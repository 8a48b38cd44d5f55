/*
 * Walks the whole table of UI prefab paths and derives each constant's name from its file name. It
 * also checks that names are unique, counts the entries by prefix and pins three constants by
 * value.
 */
#include "data/ResPath.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace {

TEST(ResPathTest, EveryConstantIsNamedAfterItsFileAndCountedByKind) {
    // The prefix is replaced and the rest upper-cased: Canvas_Achievement becomes UIAchievement,
    // then UIACHIEVEMENT.
    const std::pair<std::string, std::string> prefixes[] = {
        {"Canvas_", "UI"}, {"ExCom_", "EXCOM"}, {"Element_", "ELEMENT"}, {"ExObj_", "EXOBJ"}};
    std::map<std::string, int> perKind;
    std::set<std::string_view> names;
    for (const auto& e : ResPath::All) {
        std::string path(e.path);
        ASSERT_TRUE(path.starts_with("Prefabs/UI/")) << path;
        std::string file = path.substr(path.rfind('/') + 1);
        // Stays empty for a file with none of the four prefixes, so the name comparison below
        // fails for it.
        std::string expected;
        for (const auto& [prefix, replacement] : prefixes)
            if (file.starts_with(prefix)) {
                expected = replacement + file.substr(prefix.size());
                ++perKind[prefix];
            }
        for (char& c : expected) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        EXPECT_EQ(e.name, expected) << path;
        EXPECT_TRUE(names.insert(e.name).second) << e.name;
    }
    EXPECT_EQ(ResPath::All.size(), 370u);
    // The four counts add up to the 370 above, so adding or removing a prefab means changing both.
    EXPECT_EQ(perKind, (std::map<std::string, int>{{"Canvas_", 182}, {"ExCom_", 89}, {"Element_", 80}, {"ExObj_", 19}}));
    EXPECT_STREQ(ResPath::UI::UIACHIEVEMENT, "Prefabs/UI/Achievement/Canvas_Achievement");
    EXPECT_STREQ(ResPath::UI::EXCOMBONUSTASKPOINT, "Prefabs/UI/BonusTask/ExCom_BonusTaskPoint");
    EXPECT_STREQ(ResPath::UI::UIBUILD_BANK, "Prefabs/UI/Community/Bank/Canvas_Build_Bank");
}

}  // namespace
