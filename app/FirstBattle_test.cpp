// The app plays the first main battle on its own: the start-up, the tutorial intro's
// skip, the battle of stage 100001 frame by frame, the same way on every run and on a
// machine too busy to keep up; and the whole road on from there: the victory, the reward
// and back to the menu, saved, with the tutorial done.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "AppRun.h"

namespace {

using apptest::AutoPlay;
using apptest::AppRun;

std::filesystem::path TempHome(const std::string& name) {
    return std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()));
}

TEST(FirstBattle, AutoplayPlaysTheFirstStageToItsEndTheSameWayOnEveryRunAndOnABusyMachine) {
    const std::filesystem::path base = TempHome("hd_first_battle");
    const AppRun quiet = AutoPlay(base / "a");
    const AppRun busy = AutoPlay(base / "b", "first-battle", apptest::SlowMachine);
    std::ifstream logFile(base / "a" / "Logs" / "housedefence.log");
    const std::string log((std::istreambuf_iterator<char>(logFile)), std::istreambuf_iterator<char>());
    std::filesystem::remove_all(base);
    // The enemies come into the battle camera's view: each new kind is introduced and left.
    EXPECT_NE(log.find("UIClose: Prefabs/UI/MainBattle/Canvas_UnlockEnemy"), std::string::npos);
    ASSERT_NE(quiet.summary.find("stage 100001"), std::string::npos) << quiet.summary;
    EXPECT_EQ(quiet.exitCode, 0) << "the first battle comes to an end: " << quiet.summary;
    EXPECT_EQ(quiet.summary.find("unfinished"), std::string::npos) << quiet.summary;
    EXPECT_EQ(busy.exitCode, quiet.exitCode);
    EXPECT_EQ(busy.summary, quiet.summary) << "slow background loads and frames change neither outcome nor kills";
}

// A fresh save fields its starting roles, wins the first stage, takes the reward as it is
// and is back on the menu, the same on a busy machine; a second run on that save starts
// from the menu and plays the next stage.
TEST(FirstBattle, TheWholeRoadWinsTheFirstStageCreditsItAndTheNextRunPlaysTheNextOne) {
    const std::filesystem::path base = TempHome("hd_whole_road");
    const AppRun first = AutoPlay(base / "a", "first-stage");
    const AppRun twin = AutoPlay(base / "b", "first-stage", apptest::SlowMachine);
    const AppRun next = AutoPlay(base / "a", "first-stage");
    std::filesystem::remove_all(base);
    EXPECT_EQ(first.exitCode, 0) << first.summary;
    for (const char* part : {"stage 100001 won", "credited 100 x", "current stage 100002", "back on the main menu"})
        EXPECT_NE(first.summary.find(part), std::string::npos) << part << " in " << first.summary;
    EXPECT_EQ(twin.summary, first.summary) << "the same data and seed play the same road on a busy machine";
    EXPECT_EQ(next.exitCode, 0) << next.summary;
    for (const char* part : {"first stage, stage 100002 ", "back on the main menu"})
        EXPECT_NE(next.summary.find(part), std::string::npos) << part << " in " << next.summary;
    EXPECT_EQ(next.summary.find("current stage 100001"), std::string::npos) << "the first clear stays: " << next.summary;
}

// The tutorial ends once: a start on a save that won the first battle, its victory booked,
// opens the main menu, not that battle again.
TEST(FirstBattle, AStartAfterTheFirstBattleOpensTheBarAndTheHomePage) {
    const std::filesystem::path base = TempHome("hd_after_tutorial");
    const AppRun first = AutoPlay(base, "first-stage");
    const std::filesystem::path script = base / "show.txt";
    std::ofstream(script) << "show\n";
    const AppRun again = apptest::RunGame(base, "--frames 300 --fast --script " + script.string());
    std::filesystem::remove_all(base);
    ASSERT_EQ(first.exitCode, 0) << first.summary;
    EXPECT_EQ(again.exitCode, 0);
    EXPECT_NE(again.output.find("Canvas_MainMenuBtns"), std::string::npos) << again.output.substr(0, 3000);
    // The bar opens the home page as it shows.
    EXPECT_NE(again.output.find("screen Canvas_MainMenu(Clone)"), std::string::npos) << again.output.substr(0, 3000);
    EXPECT_EQ(again.output.find("Canvas_MainScene"), std::string::npos) << again.output.substr(0, 3000);
}

// A run that stops at the first battle's end leaves before the victory screen books the
// stage; the tutorial is done all the same. The next run must not be stuck on a menu that
// can start no stage: it plays the first stage again and books it.
TEST(FirstBattle, ARunLeftBeforeTheVictoryWasBookedPlaysTheFirstStageAgain) {
    const std::filesystem::path base = TempHome("hd_left_before_victory");
    const AppRun first = AutoPlay(base, "first-battle");
    const AppRun next = AutoPlay(base, "first-stage");
    std::filesystem::remove_all(base);
    ASSERT_EQ(first.exitCode, 0) << first.summary;
    EXPECT_EQ(next.exitCode, 0) << next.summary;
    for (const char* part : {"first stage, stage 100001 won", "current stage 100002", "back on the main menu"})
        EXPECT_NE(next.summary.find(part), std::string::npos) << part << " in " << next.summary;
}

}  // namespace
