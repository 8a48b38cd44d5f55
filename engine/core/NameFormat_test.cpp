/*
 * Checks that `SetNameFormatted` gives the right text whether or not it fits the stack buffer, and
 * that a later, shorter name stays in the storage the object already has.
 */
#include "engine/core/NameFormat.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using NameFormatTest = engine::testing::EngineTest;

TEST_F(NameFormatTest, GivesTheTextOfAFormattedStringAtAnyLength) {
    engine::SceneObject* o = engine::SceneObject::Create("x");
    engine::SetNameFormatted(*o, "SkillLauncher{0}_{1}", 2001, 0);
    EXPECT_EQ(o->name(), "SkillLauncher2001_0");
    engine::SetNameFormatted(*o, "SkillBullet{0}_{1}_{2}", 2001, 1, 12);
    EXPECT_EQ(o->name(), "SkillBullet2001_1_12");
    // The negative id is one past 2^53 in size, so a detour through a double would change its last
    // digit.
    for (const std::int64_t id : {std::int64_t{3100}, std::int64_t{-9007199254740993}, INT64_MAX}) {
        engine::SetNameFormatted(*o, "BulletPool{}", id);
        EXPECT_EQ(o->name(), "BulletPool" + std::to_string(id));
    }
    engine::SetNameFormatted(*o, "");
    EXPECT_EQ(o->name(), "");
    // Longer than the buffer on the stack.
    const std::string longest(300, 'n');
    // 301 characters do not fit the 128 of the buffer, which takes the branch that formats into a
    // string.
    engine::SetNameFormatted(*o, "{}{}", longest, 7);
    EXPECT_EQ(o->name(), longest + "7");
}

TEST_F(NameFormatTest, ANameNoLongerThanAnEarlierOneReusesItsRoom) {
    engine::SceneObject* o = engine::SceneObject::Create("x");
    engine::SetNameFormatted(*o, "SkillBullet{0}_{1}_{2}", 2001, 1, 12);
    // The first name has 20 characters and the later ones 19 and 14, so an unchanged address shows
    // that the storage was kept.
    const char* room = o->name().data();
    engine::SetNameFormatted(*o, "SkillBullet{0}_{1}_{2}", 2002, 0, 3);
    EXPECT_EQ(o->name(), "SkillBullet2002_0_3");
    EXPECT_EQ(o->name().data(), room);
    o->SetName(std::string_view("BulletPool3100"));
    EXPECT_EQ(o->name(), "BulletPool3100");
    EXPECT_EQ(o->name().data(), room);
}

}  // namespace
