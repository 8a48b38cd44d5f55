// Every tour of app/tours plays through on a fresh save with all its checks passing, and
// the same way on a second fresh save. A tour NAME.txt may have a NAME.restart.txt, which
// runs next on the same save as the game started again.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string>
#include <vector>

#include "AppRun.h"

namespace {

namespace fs = std::filesystem;

const std::string RestartSuffix = ".restart.txt";

bool EndsWith(const std::string& text, const std::string& end) {
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

/// The tours but the home road, which has its own test.
std::vector<std::string> TourNames() {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(HD_TOURS_DIR)) {
        const std::string file = entry.path().filename().string();
        if (entry.path().extension() != ".txt" || EndsWith(file, RestartSuffix) || file == "home.txt") continue;
        names.push_back(entry.path().stem().string());
    }
    std::sort(names.begin(), names.end());
    return names;
}

/// From a little before the failed check to the end, or the last lines.
std::string Excerpt(const std::string& output) {
    const std::size_t failed = output.find("failed:");
    const std::size_t from = failed == std::string::npos ? output.size() - std::min<std::size_t>(output.size(), 2000)
                                                         : failed - std::min<std::size_t>(failed, 600);
    return output.substr(from);
}

struct Played {
    apptest::AppRun tour, restart;
};

Played Play(const fs::path& home, const std::string& name) {
    const fs::path dir = HD_TOURS_DIR;
    Played played;
    played.tour = apptest::RunGame(home, "--autoplay --script " + (dir / (name + ".txt")).string());
    const fs::path restart = dir / (name + RestartSuffix);
    if (played.tour.exitCode == 0 && fs::exists(restart))
        played.restart = apptest::RunGame(home, "--fast --script " + restart.string());
    return played;
}

class TourTest : public testing::TestWithParam<std::string> {};

TEST_P(TourTest, PlaysEveryCheckAndTheSameWayOnASecondFreshSave) {
    const std::string& name = GetParam();
    const fs::path base = fs::temp_directory_path() / ("hd_tour_" + name + "_" + std::to_string(::getpid()));
    const Played first = Play(base / "a", name);
    const Played second = Play(base / "b", name);
    fs::remove_all(base);
    ASSERT_EQ(first.tour.exitCode, 0) << Excerpt(first.tour.output);
    if (fs::exists(fs::path(HD_TOURS_DIR) / (name + RestartSuffix))) {
        EXPECT_EQ(first.restart.exitCode, 0) << "after the restart:\n" << Excerpt(first.restart.output);
    }
    EXPECT_EQ(second.tour.output, first.tour.output) << "fixed draws: the same road on every fresh save";
    EXPECT_EQ(second.restart.output, first.restart.output);
}

INSTANTIATE_TEST_SUITE_P(Tours, TourTest, testing::ValuesIn(TourNames()),
                         [](const testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             std::replace_if(name.begin(), name.end(), [](char c) { return !std::isalnum(c); }, '_');
                             return name;
                         });
GTEST_ALLOW_UNINSTANTIATED_PARAMETERIZED_TEST(TourTest);

}  // namespace
