/*
 * Feeds single lines to ConsoleCommand::Parse and compares the fields of the command it returns;
 * no screen or running game is involved. The accepted commands, the checks, the refusals and the
 * help list are tested in turn. The refusal texts are compared word for word, so rewording one in
 * the parser means rewording it here.
 */
#include "app/console/ConsoleCommand.h"

#include <gtest/gtest.h>

namespace {

using Kind = ConsoleCommand::Kind;

TEST(ConsoleCommand, ParsesEachCommandAndItsArguments) {
    EXPECT_EQ(ConsoleCommand::Parse("").kind, Kind::Nothing);
    EXPECT_EQ(ConsoleCommand::Parse("  # a note").kind, Kind::Nothing);
    EXPECT_EQ(ConsoleCommand::Parse(" show ").kind, Kind::Show);
    EXPECT_FALSE(ConsoleCommand::Parse("show").all);
    EXPECT_TRUE(ConsoleCommand::Parse("show  all").all);
    // A script with CRLF line ends can leave the carriage return on the line; Parse trims it, so
    // the name still matches.
    EXPECT_EQ(ConsoleCommand::Parse("quit\r").kind, Kind::Quit);
    EXPECT_EQ(ConsoleCommand::Parse("help").kind, Kind::Help);

    // Only the blanks around the path are cut; the one inside `Btn Start` belongs to the name.
    const auto path = ConsoleCommand::Parse("tap  Canvas_Main/Btn Start ");
    EXPECT_EQ(path.kind, Kind::TapPath);
    EXPECT_EQ(path.path, "Canvas_Main/Btn Start") << "names may hold spaces";
    // Both words are numbers, so this is a point. The parser takes a negative coordinate; whether
    // it lies on the screen is asked when the tap is run.
    const auto point = ConsoleCommand::Parse("tap 12.5 -3");
    EXPECT_EQ(point.kind, Kind::TapPoint);
    EXPECT_FLOAT_EQ(point.point.x, 12.5f);
    EXPECT_FLOAT_EQ(point.point.y, -3);
    EXPECT_EQ(ConsoleCommand::Parse("tap 12 Btn").kind, Kind::TapPath) << "not two numbers: a path";
    const auto drag = ConsoleCommand::Parse("drag 10 20.5 -30 40");
    EXPECT_EQ(drag.kind, Kind::Drag);
    EXPECT_EQ(drag.point, engine::Vector2(10, 20.5f));
    EXPECT_EQ(drag.to, engine::Vector2(-30, 40));
    // Four words, as many as a drag between two points has, but the first is no number. The last
    // two are, so they become the end and everything before them the path.
    const auto fromControl = ConsoleCommand::Parse("drag Content/ExCom_Skill (0)/_hitzone 150 -20.5");
    EXPECT_EQ(fromControl.kind, Kind::DragPath);
    EXPECT_EQ(fromControl.path, "Content/ExCom_Skill (0)/_hitzone") << "names may hold spaces";
    EXPECT_EQ(fromControl.to, engine::Vector2(150, -20.5f));
    // The last two words are `Button` and `2`, not two numbers, so no end point is read and the
    // line is kept whole as text.
    const auto between = ConsoleCommand::Parse("drag  ExCom_Skill (0)/_hitzone  Button 2 ");
    EXPECT_EQ(between.kind, Kind::DragPaths);
    EXPECT_EQ(between.text, "ExCom_Skill (0)/_hitzone  Button 2") << "split where both halves name controls";
    EXPECT_EQ(ConsoleCommand::Parse("drag Slot 7").kind, Kind::DragPaths) << "one number is a name";
    const auto typed = ConsoleCommand::Parse("type  GIFT 2024 ");
    EXPECT_EQ(typed.kind, Kind::Type);
    EXPECT_EQ(typed.text, "GIFT 2024") << "a text may hold spaces";
    EXPECT_FALSE(typed.IsCheck());

    EXPECT_DOUBLE_EQ(ConsoleCommand::Parse("wait 0.25").seconds, 0.25);
    EXPECT_EQ(ConsoleCommand::Parse("frames 7").frames, 7);
    // Zero is a valid count; only amounts below it are refused.
    EXPECT_EQ(ConsoleCommand::Parse("frames 0").kind, Kind::Frames);
}

// Fields a command does not use are expected empty or 0, so each row also shows that Parse leaves
// them at their defaults. In `wait-until text x2: 7 0.5` the split is at the last blank: 0.5 is
// the time and the 7 stays in the text.
TEST(ConsoleCommand, ChecksTakeTheRestOfTheLineAndWaitUntilItsLastWordAsTheTime) {
    const struct {
        const char* line;
        Kind kind;
        const char* text;
        const char* path;
        double seconds;
    } cases[] = {
        {"expect  Lv. 2 ", Kind::Expect, "Lv. 2", "", 0},
        {"expect-not Coins: 0", Kind::ExpectNot, "Coins: 0", "", 0},
        {"expect-screen Prefabs/UI/Main Menu", Kind::ExpectScreen, "", "Prefabs/UI/Main Menu", 0},
        {"wait-until Victory 30", Kind::WaitUntil, "Victory", "", 30},
        {"wait-until text x2: 7 0.5", Kind::WaitUntil, "text x2: 7", "", 0.5},
    };
    for (const auto& c : cases) {
        const auto parsed = ConsoleCommand::Parse(c.line);
        EXPECT_EQ(parsed.kind, c.kind) << c.line;
        EXPECT_EQ(parsed.text, c.text) << c.line;
        EXPECT_EQ(parsed.path, c.path) << c.line;
        EXPECT_DOUBLE_EQ(parsed.seconds, c.seconds) << c.line;
        EXPECT_TRUE(parsed.IsCheck()) << c.line;
    }
    // `wait` begins like `wait-until`, but names are compared whole, so it does not count as a
    // check.
    EXPECT_FALSE(ConsoleCommand::Parse("wait 1").IsCheck());
}

// A number must use up its whole word, which is why `2s` and `1.5` frames fail, and 99999999999
// does not fit an int. `wait-until 5` has a time but no text before it.
TEST(ConsoleCommand, RejectsBadLinesWithAReason) {
    // `drag 1 2 3` starts with a point, so exactly two more numbers must follow; it is not read
    // again as a path and a point.
    constexpr const char* kDragNeeds =
        "drag needs two points X1 Y1 X2 Y2, a control's path and a point X Y, or two controls' paths";
    const struct {
        const char* line;
        const char* error;
    } cases[] = {
        {"tap", "tap needs a button path or a point X Y"},
        {"drag 1 2 3", kDragNeeds},
        {"drag 1 2 3 4 5", kDragNeeds},
        {"drag 1 2 3 x", kDragNeeds},
        {"drag", kDragNeeds},
        {"drag Btn", kDragNeeds},
        {"type  ", "type needs a text"},
        {"wait", "wait needs one number of seconds, 0 or more"},
        {"wait -1", "wait needs one number of seconds, 0 or more"},
        {"wait inf", "wait needs one number of seconds, 0 or more"},
        {"wait nan", "wait needs one number of seconds, 0 or more"},
        {"wait 2s", "wait needs one number of seconds, 0 or more"},
        {"frames 1.5", "frames needs one whole number of frames, 0 or more"},
        {"frames -2", "frames needs one whole number of frames, 0 or more"},
        {"frames 99999999999", "frames needs one whole number of frames, 0 or more"},
        {"frames 1 2", "frames needs one whole number of frames, 0 or more"},
        {"show images", "show takes nothing or \"all\""},
        {"show all now", "show takes nothing or \"all\""},
        {"help me", "help takes no arguments"},
        {"quit now", "quit takes no arguments"},
        {"expect", "expect needs a text"},
        {"expect-not  ", "expect-not needs a text"},
        {"expect-screen", "expect-screen needs a template path"},
        {"wait-until", "wait-until needs a text and then a number of seconds, 0 or more"},
        {"wait-until 5", "wait-until needs a text and then a number of seconds, 0 or more"},
        {"wait-until Victory", "wait-until needs a text and then a number of seconds, 0 or more"},
        {"wait-until Victory -1", "wait-until needs a text and then a number of seconds, 0 or more"},
        {"wait-until Victory inf", "wait-until needs a text and then a number of seconds, 0 or more"},
    };
    for (const auto& c : cases) {
        const auto parsed = ConsoleCommand::Parse(c.line);
        EXPECT_EQ(parsed.kind, Kind::Invalid) << c.line;
        // One side is a std::string, so this compares the characters and not two pointers.
        EXPECT_EQ(parsed.error, c.error) << c.line;
        // A check that cannot be read fails a script; a bad command does not.
        EXPECT_EQ(parsed.check, std::string(c.line).starts_with("expect") || std::string(c.line).starts_with("wait-until"))
            << c.line;
    }
}

TEST(ConsoleCommand, AnUnknownCommandAnswersWithTheListOfEveryCommand) {
    const auto parsed = ConsoleCommand::Parse("jump 3");
    EXPECT_EQ(parsed.kind, Kind::Invalid);
    // Built from kHelp itself, so the list can be reworded without touching this line. The loop
    // below looks for each usage with two blanks before it and one after, so the layout of the
    // list matters too.
    EXPECT_EQ(parsed.error, std::string("unknown command \"jump\"; the commands are:\n") + ConsoleCommand::kHelp);
    // The list names every command the parser takes.
    for (const char* word : {"show", "show all", "tap PATH", "tap X Y", "drag X1 Y1 X2 Y2", "drag PATH X Y",
                             "drag PATH PATH2", "type TEXT", "wait SECONDS", "frames N",
                             "expect TEXT", "expect-not TEXT", "expect-screen PATH", "wait-until TEXT SECONDS", "help", "quit"})
        EXPECT_NE(std::string(ConsoleCommand::kHelp).find("  " + std::string(word) + " "), std::string::npos) << word;
}

}  // namespace
