#include "app/console/ConsoleCommand.h"

#include <gtest/gtest.h>

namespace {

using Kind = ConsoleCommand::Kind;

TEST(ConsoleCommand, ParsesEachCommandAndItsArguments) {
    EXPECT_EQ(ConsoleCommand::Parse("").kind, Kind::Nothing);
    EXPECT_EQ(ConsoleCommand::Parse("  # a note").kind, Kind::Nothing);
    EXPECT_EQ(ConsoleCommand::Parse(" show ").kind, Kind::Show);
    EXPECT_EQ(ConsoleCommand::Parse("quit\r").kind, Kind::Quit);
    EXPECT_EQ(ConsoleCommand::Parse("help").kind, Kind::Help);

    const auto path = ConsoleCommand::Parse("tap  Canvas_Main/Btn Start ");
    EXPECT_EQ(path.kind, Kind::TapPath);
    EXPECT_EQ(path.path, "Canvas_Main/Btn Start") << "names may hold spaces";
    const auto point = ConsoleCommand::Parse("tap 12.5 -3");
    EXPECT_EQ(point.kind, Kind::TapPoint);
    EXPECT_FLOAT_EQ(point.point.x, 12.5f);
    EXPECT_FLOAT_EQ(point.point.y, -3);
    EXPECT_EQ(ConsoleCommand::Parse("tap 12 Btn").kind, Kind::TapPath) << "not two numbers: a path";

    EXPECT_DOUBLE_EQ(ConsoleCommand::Parse("wait 0.25").seconds, 0.25);
    EXPECT_EQ(ConsoleCommand::Parse("frames 7").frames, 7);
    EXPECT_EQ(ConsoleCommand::Parse("frames 0").kind, Kind::Frames);
}

TEST(ConsoleCommand, RejectsBadLinesWithAReason) {
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"tap", "tap needs a button path or a point X Y"},
        {"wait", "wait needs one number of seconds, 0 or more"},
        {"wait -1", "wait needs one number of seconds, 0 or more"},
        {"wait inf", "wait needs one number of seconds, 0 or more"},
        {"wait nan", "wait needs one number of seconds, 0 or more"},
        {"wait 2s", "wait needs one number of seconds, 0 or more"},
        {"frames 1.5", "frames needs one whole number of frames, 0 or more"},
        {"frames -2", "frames needs one whole number of frames, 0 or more"},
        {"frames 99999999999", "frames needs one whole number of frames, 0 or more"},
        {"frames 1 2", "frames needs one whole number of frames, 0 or more"},
        {"show all", "show takes no arguments"},
        {"help me", "help takes no arguments"},
        {"quit now", "quit takes no arguments"},
    };
    for (const auto& c : cases) {
        const auto parsed = ConsoleCommand::Parse(c.line);
        EXPECT_EQ(parsed.kind, Kind::Invalid) << c.line;
        EXPECT_EQ(parsed.error, c.error) << c.line;
    }
}

TEST(ConsoleCommand, AnUnknownCommandAnswersWithTheListOfEveryCommand) {
    const auto parsed = ConsoleCommand::Parse("jump 3");
    EXPECT_EQ(parsed.kind, Kind::Invalid);
    EXPECT_EQ(parsed.error, std::string("unknown command \"jump\"; the commands are:\n") + ConsoleCommand::kHelp);
    // The list names every command the parser takes.
    for (const char* word : {"show", "tap PATH", "tap X Y", "wait SECONDS", "frames N", "help", "quit"})
        EXPECT_NE(std::string(ConsoleCommand::kHelp).find("  " + std::string(word) + " "), std::string::npos) << word;
}

}  // namespace
