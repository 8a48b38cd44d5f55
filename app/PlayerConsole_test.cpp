// The console as a player meets it: the first prompt as soon as the first screen waits, a
// quiet terminal, and the first battle's guide followed from what show prints.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AppRun.h"

namespace {

namespace fs = std::filesystem;

fs::path TempHome(const std::string& name) {
    return fs::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

std::string Read(const fs::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

fs::path Write(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
    return file;
}

/// The frames the run's log counted at its end, or -1.
int FramesRun(const std::string& log) {
    const std::string key = "frames run: ";
    const auto at = log.rfind(key);
    return at == std::string::npos ? -1 : std::stoi(log.substr(at + key.size()));
}

/// The lines of `output` from the one after `from` up to `to`.
std::string Between(const std::string& output, const std::string& from, const std::string& to) {
    const auto begin = output.find(from);
    if (begin == std::string::npos) return {};
    const auto end = output.find(to, begin + from.size());
    return output.substr(begin + from.size(), end == std::string::npos ? std::string::npos : end - begin - from.size());
}

// At a player's start the console takes over at the frame the tutorial's first screen is up
// and takes taps, not after a fixed count: a few frames before, it had not shown yet.
TEST(PlayerConsole, TheFirstPromptComesWithinAFewFramesOfTheFirstScreen) {
    const fs::path base = TempHome("hd_first_prompt");
    const fs::path input = Write(base / "input.txt", "show\nquit\n");
    const apptest::AppRun player = apptest::RunGame(base / "a", "--fast < " + input.string());
    const int frames = FramesRun(Read(base / "a" / "Logs" / "housedefence.log"));
    constexpr int kFew = 3;
    const fs::path show = Write(base / "show.txt", "show\n");
    const apptest::AppRun earlier =
        apptest::RunGame(base / "b", "--fast --frames " + std::to_string(frames - kFew) + " --script " + show.string());
    fs::remove_all(base);
    EXPECT_EQ(player.exitCode, 0);
    ASSERT_GT(frames, kFew);
    EXPECT_LT(frames, 300) << "not the old fixed count";
    const std::string first = player.output.substr(0, player.output.find("> show"));
    EXPECT_NE(first.find("screen Canvas_TutorialOpen(Clone)"), std::string::npos) << first;
    EXPECT_NE(first.find("button Container_Anim/Button_Skip at (840, 160)\n"), std::string::npos)
        << "the skip button takes a tap: " << first;
    EXPECT_EQ(first.find("input is off"), std::string::npos) << first;
    EXPECT_EQ(earlier.output.find("Canvas_TutorialOpen"), std::string::npos)
        << "the first screen came " << kFew << " frames before the prompt or later: " << earlier.output.substr(0, 2000);
}

// An empty service address and the other settings this build leaves empty are its normal
// state: the log has them as information, the terminal nothing.
TEST(PlayerConsole, AStartOnTheSampleDataWritesNothingToStandardError) {
    const fs::path base = TempHome("hd_quiet_start");
    const fs::path input = Write(base / "input.txt", "show\nquit\n");
    const apptest::AppRun start =
        apptest::RunGame(base / "home", "--fast < " + input.string(), "", apptest::Streams::Errors);
    const std::string log = Read(base / "home" / "Logs" / "housedefence.log");
    fs::remove_all(base);
    EXPECT_EQ(start.exitCode, 0);
    EXPECT_EQ(start.output, "");
    for (const char* line : {"build setting HD_REMOTE_CONFIG_URL is empty", "the web time source has no address"}) {
        const auto at = log.find(line);
        EXPECT_NE(at, std::string::npos) << line;
        EXPECT_EQ(log.find(line, at + 1), std::string::npos) << "once: " << line;
    }
}

// The first battle's guide asks to hold the skill button: show says where it is among the
// HUD's texts, without the images, and a drag from it by its path ends the guide's step.
TEST(PlayerConsole, TheFirstBattlesGuideIsFollowedFromWhatShowPrints) {
    const fs::path base = TempHome("hd_first_guide");
    const fs::path script = Write(base / "guide.txt",
                                  "tap Container_Anim/Button_Skip\n"
                                  "wait-until Hold the skill button and slide to cast 60\n"
                                  "wait 1\n"
                                  "show\n"
                                  "show all\n"
                                  "drag Container_Anim/_ScrollView/Content/ExCom_Skill (0)/_hitzone 140 120\n"
                                  "wait 1\n"
                                  "expect-not Hold the skill button\n"
                                  "expect-screen Prefabs/UI/Tutorial/Canvas_Dialogue\n");
    const apptest::AppRun run = apptest::RunGame(base / "home", "--fast --script " + script.string());
    fs::remove_all(base);
    EXPECT_EQ(run.exitCode, 0) << run.output.substr(run.output.find("> drag"));
    const std::string shown = Between(run.output, "> show\n", "> show all\n");
    for (const char* line : {
             "text Container_Anim/Image_PlayerHpBg/Text_Header/Text_ProCurValue: 300 at (",
             "text Container_Anim/_Layout/Image_NextwaveInfo/HorizontalLayout/Text_NextwaveNum: 1 at (",
             "text Container_Anim/_ScrollView/Content/ExCom_Skill (0)/Text_Cd: ",
             "touch area Container_Anim/_ScrollView/Content/ExCom_Skill (0)/_hitzone at (90, 100)",
             "touch area Container_Anim/_ScrollView/Content/ExCom_Skill (1)/_hitzone at (270, 100)",
             "text Container_Anim/_Arrow/BG/Text: Hold the skill button and slide to cast at (",
         })
        EXPECT_NE(shown.find(line), std::string::npos) << line << " in\n" << shown;
    EXPECT_EQ(shown.find("image "), std::string::npos) << shown;
    const std::string all = Between(run.output, "> show all\n", "> drag");
    EXPECT_NE(all.find("image Container_Anim/_ScrollView/Content/ExCom_Skill (0)/_Image_Bg: Image_Mask"),
              std::string::npos)
        << all;
    EXPECT_NE(all.find("touch area Container_Anim/_ScrollView/Content/ExCom_Skill (0)/_hitzone at (90, 100)"),
              std::string::npos);
    EXPECT_NE(run.output.find("_hitzone to (140, 120): began on Canvas_Root/Canvas_RootGlobal/Canvas_Guide(Clone)/"
                              "Container_Anim/_Click"),
              std::string::npos)
        << "the guide's touch area over the button takes the finger and hands it on";
}

// Later in the first battle, with the skills ready and nothing over them, a slide that
// lifts on the skill button casts (its cool-down restarts); one that lifts on the
// battlefield casts nothing.
TEST(PlayerConsole, AFingerOnAReadySkillButtonCastsTheSkill) {
    const fs::path base = TempHome("hd_finger_cast");
    const std::string skill = "drag Container_Anim/_ScrollView/Content/ExCom_Skill ";
    const std::string closeUnlock =
        "wait-until Button_Return 30\nframes 120\ntap Container_Anim/Button_Return\nframes 120\n";
    const std::string guide =
        "tap Container_Anim/Button_Skip\n"
        "wait-until Hold the skill button and slide to cast 60\n"
        "wait 1\n" +
        skill +
        "(0)/_hitzone 140 120\n"
        "frames 2\n"
        "tap Container_Anim/Button_Click\nframes 5\n"
        "tap Container_Anim/Button_Click\nframes 5\n"
        "tap Container_Anim/Button_Next\nframes 5\n"
        "tap Container_Anim/Button_Next\nframes 5\n"
        "tap Container_Anim/Button_Next\nframes 5\n"
        "tap Container_Anim/Button_Next\nframes 5\n";
    const std::string ready =
        "expect-not ExCom_Skill (0)/Text_Cd\nexpect-not ExCom_Skill (1)/Text_Cd\nexpect-not ExCom_Skill (2)/Text_Cd\n";
    // The battlefield's slide first: a cast starts the common cool-down of the others.
    const fs::path script = Write(base / "cast.txt", guide + closeUnlock + closeUnlock + ready + skill +
                                                         "(2)/_hitzone 540 900\nframes 3\n" + skill +
                                                         "(1)/_hitzone 310 130\nframes 3\nshow\n");
    const apptest::AppRun run = apptest::RunGame(base / "home", "--fast --script " + script.string());
    fs::remove_all(base);
    ASSERT_EQ(run.exitCode, 0) << run.output;
    const std::string shown = run.output.substr(run.output.rfind("> show\n"));
    EXPECT_NE(shown.find("ExCom_Skill (1)/Text_Cd: "), std::string::npos) << "the slide on the button casts: " << shown;
    EXPECT_EQ(shown.find("ExCom_Skill (2)/Text_Cd: "), std::string::npos) << "the slide away does not: " << shown;
}

}  // namespace
