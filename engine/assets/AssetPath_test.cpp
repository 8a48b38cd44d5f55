/*
 * Pins down the path rules with literal examples, one test for the safety check and one for
 * splitting.
 */
#include "engine/assets/AssetPath.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Each refused path breaks a rule on its own or in the middle of a longer path; a leading dot in a
// name, as in "a/.hidden", is allowed. The NUL case needs an explicit length to keep its last
// characters.
TEST(AssetPath, SafeRelativeAcceptsOnlyPlainRelativePaths) {
    struct Case {
        std::string path;
        bool safe;
    };
    const Case cases[] = {
        {"Prefabs/UI/Canvas_Loading.json", true},
        {"a", true},
        {"a/.hidden", true},
        {"", false},
        {"/etc/passwd", false},
        {"../x", false},
        {"a/../../x", false},
        {"a/./b", false},
        {"a//b", false},
        {"a/", false},
        {"a\\b", false},
        {std::string("a\0b", 3), false},
    };
    for (const auto& c : cases) EXPECT_EQ(AssetPath::IsSafeRelative(c.path), c.safe) << c.path;
}

// The folder "a.b" shows that only a dot in the file name starts an extension.
TEST(AssetPath, SplitsNamesAndExtensions) {
    EXPECT_EQ(AssetPath::Normalize("Prefabs\\UI/Panel"), "Prefabs/UI/Panel");
    EXPECT_EQ(AssetPath::FileName("Prefabs/UI/Panel.json"), "Panel.json");
    EXPECT_EQ(AssetPath::Stem("Prefabs/UI/Panel.json"), "Panel");
    EXPECT_EQ(AssetPath::Stem("Prefabs/a.b/Panel"), "Panel");
    EXPECT_EQ(AssetPath::Stem("Data/.hidden"), ".hidden");
    EXPECT_EQ(AssetPath::Extension("Audios/Button.WAV"), ".wav");
    EXPECT_EQ(AssetPath::Extension("Prefabs/a.b/Panel"), "");
    EXPECT_EQ(AssetPath::WithoutExtension("Prefabs/UI/Panel.json"), "Prefabs/UI/Panel");
    EXPECT_EQ(AssetPath::WithoutExtension("Prefabs/a.b/Panel"), "Prefabs/a.b/Panel");
}

}  // namespace
}  // namespace engine
