#include "engine/core/LogMarkup.h"

#include <gtest/gtest.h>

namespace {

TEST(LogMarkup, OnlyTheOuterColourWrapIsMarkup) {
    struct Case {
        const char* line;
        const char* plain;
        const char* ansi;
    };
    const Case cases[] = {
        {"<color=green>StartUp</color>", "StartUp", "\x1b[32mStartUp\x1b[0m"},
        {"<color=red>broken\n  at frame</color>", "broken\n  at frame", "\x1b[31mbroken\n  at frame\x1b[0m"},
        // The game's texts inside stay as they are, tags of their own included.
        {"<color=yellow>获得<color=#ff0000>钻石</color></color>", "获得<color=#ff0000>钻石</color>",
         "\x1b[33m获得<color=#ff0000>钻石</color>\x1b[0m"},
        {"no markup", "no markup", "no markup"},
        {"<color=green>unclosed", "<color=green>unclosed", "<color=green>unclosed"},
        {"text</color>", "text</color>", "text</color>"},
        {"<color=green></color>", "", "\x1b[32m\x1b[0m"},
        // A colour the terminal cannot show is left out rather than printed raw.
        {"<color=#12ab34>hex</color>", "hex", "hex"},
        {"<color=</color>", "<color=</color>", "<color=</color>"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(engine::LogMarkup::Plain(c.line), c.plain) << c.line;
        EXPECT_EQ(engine::LogMarkup::Ansi(c.line), c.ansi) << c.line;
    }
}

}  // namespace
