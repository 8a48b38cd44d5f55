// The home tour plays on from the first stage's victory through the home screens, every
// screen opened by a tap and every step checked, the same way on every fresh save; and a
// script's checks decide the exit code of `--autoplay --script`.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "AppRun.h"

namespace {

std::filesystem::path TempHome(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

apptest::AppRun Tour(const std::filesystem::path& home, const std::string& script, const std::string& environment = "") {
    return apptest::RunGame(home, "--autoplay --script " + script, environment);
}

/// From a little before the failed check on, or nothing when none failed.
std::string FailedCheck(const std::string& output) {
    const std::size_t failed = output.find("failed:");
    return failed == std::string::npos ? "" : output.substr(failed - std::min<std::size_t>(failed, 80));
}

TEST(HomeTour, PlaysEveryCheckOnAFreshSaveAndPrintsTheSameOnASecondFreshSave) {
    const std::filesystem::path base = TempHome("hd_home_tour");
    const apptest::AppRun first = Tour(base / "a", HD_HOME_TOUR);
    const apptest::AppRun second = Tour(base / "b", HD_HOME_TOUR);
    std::filesystem::remove_all(base);
    EXPECT_EQ(first.exitCode, 0) << FailedCheck(first.output);
    EXPECT_EQ(FailedCheck(first.output), "");
    EXPECT_NE(first.output.find("back on the main menu"), std::string::npos) << "the autoplay's first stage went first";
    EXPECT_NE(first.output.find("> expect-screen Prefabs/UI/Mopping/Canvas_MoppingUpResult"), std::string::npos)
        << "the tour went on to its sweep";
    EXPECT_EQ(second.exitCode, first.exitCode);
    EXPECT_EQ(second.output, first.output) << "fixed draws: the same road on every fresh save";
}

// Started a minute before the game's midnight (16:00 UTC), the tour's game time would cross
// it and the new day would wipe the first battle's kills from the daily tasks.
TEST(HomeTour, AStartJustBeforeTheGamesMidnightStillFindsTheFirstBattlesKills) {
    const std::filesystem::path base = TempHome("hd_home_tour_midnight");
    const apptest::AppRun run = Tour(base, HD_HOME_TOUR, "HD_TEST_UTC_NOW=1798732740 ");
    std::filesystem::remove_all(base);
    EXPECT_EQ(run.exitCode, 0) << FailedCheck(run.output);
    EXPECT_NE(run.output.find("Content/1001/Text_TaskProgress: 20/20"), std::string::npos);
}

// Every timer a tour reads counts from the held clock, which stands at one second of the
// game's day: runs hours apart on that day show the same, before and after a restart.
TEST(HomeTour, RunsOnOneGameDayShowTheSameTimersBeforeAndAfterARestart) {
    const std::filesystem::path base = TempHome("hd_tour_one_day");
    std::filesystem::create_directories(base);
    const std::string script = (base / "menu.txt").string();
    std::ofstream(script) << "expect-screen Prefabs/UI/MainMenu/Canvas_MainMenu\n";
    struct Runs {
        apptest::AppRun tour, restart;
    };
    auto play = [&](const std::string& folder, const std::string& utcNow) {
        const std::string environment = "HD_TEST_UTC_NOW=" + utcNow + " ";
        Runs runs;
        runs.tour = Tour(base / folder, script, environment);
        runs.restart = apptest::RunGame(base / folder, "--fast --script " + script, environment);
        return runs;
    };
    // 16:30 and 22:10 UTC of one game day.
    const Runs early = play("early", "1798734600");
    const Runs late = play("late", "1798755000");
    std::filesystem::remove_all(base);
    ASSERT_EQ(early.tour.exitCode, 0) << FailedCheck(early.tour.output);
    EXPECT_NE(early.tour.output.find("Entry/ExCom_Button_Activity/Text_ActivityTimer: "), std::string::npos)
        << "a timer shows: the activities' entry counts down to the first end";
    EXPECT_EQ(late.tour.output, early.tour.output);
    EXPECT_EQ(early.restart.exitCode, 0) << FailedCheck(early.restart.output);
    EXPECT_EQ(late.restart.output, early.restart.output);
}

TEST(HomeTour, AFailedCheckOrAnUnreadableScriptEndsTheRunWithCodeOne) {
    const std::filesystem::path base = TempHome("hd_tour_checks");
    std::filesystem::create_directories(base);
    const struct {
        const char* script;  // null: a script that cannot be read
        int exitCode;
        const char* says;
    } cases[] = {
        {"expect-screen Prefabs/UI/MainMenu/Canvas_MainMenu\nexpect Toggle_Room_Board (on)\n", 0, ""},
        {"# a note\nexpect-screen Prefabs/UI/Nowhere\nquit\n", 1,
         "line 2: expect-screen Prefabs/UI/Nowhere failed: no screen has that template path"},
        {"expect-screen Prefabs/UI/MainBattle/Canvas_MainResultFail\n", 1, "failed: that screen is not showing"},
        {"wait-until A text no screen holds 2\n", 1, "failed: it did not show within 2 s of game time"},
        {"expect-not Toggle_Room_Board\n", 1, "failed: the screens show it"},
        {nullptr, 1, ""},
    };
    int i = 0;
    for (const auto& c : cases) {
        const std::filesystem::path script = base / ("script" + std::to_string(i) + ".txt");
        if (c.script) std::ofstream(script) << c.script;
        const apptest::AppRun run = Tour(base / std::to_string(i++), script.string());
        SCOPED_TRACE(c.script ? c.script : "(unreadable)");
        EXPECT_EQ(run.exitCode, c.exitCode) << run.output;
        EXPECT_NE(run.output.find(c.says), std::string::npos) << run.output;
        if (c.exitCode == 1 && c.script) {
            EXPECT_EQ(run.output.find("> quit"), std::string::npos) << "it stops there";
        }
    }
    std::filesystem::remove_all(base);
}

}  // namespace
