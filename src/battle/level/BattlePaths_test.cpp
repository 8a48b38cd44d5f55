/*
 * Runs one table of names through both trimming functions, so each row also shows what the other
 * function leaves alone.
 */
#include "battle/level/BattlePaths.h"

#include <gtest/gtest.h>

TEST(BattlePaths, TrimsOnlyTheTrailingExtensionTheLoadersDoNotTake) {
    // The row ".json" is a name made of nothing but the extension: as a template it becomes an
    // empty string.
    struct Case {
        const char* in;
        const char* asTemplate;
        const char* asSound;
    } cases[] = {
        {"Vfx/Spark.json", "Vfx/Spark", "Vfx/Spark.json"},
        {"hit.mp3", "hit.mp3", "hit"},
        {"hit.wav", "hit.wav", "hit"},
        {"hit.wav.mp3", "hit.wav.mp3", "hit.wav"},
        {"a.json/b", "a.json/b", "a.json/b"},
        {".json", "", ".json"},
        {"", "", ""},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(BattlePaths::WithoutTemplateExtension(k.in), k.asTemplate) << k.in;
        EXPECT_EQ(BattlePaths::WithoutSoundExtension(k.in), k.asSound) << k.in;
    }
}
