#include "AutoPlay.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <sstream>

#include <fmt/format.h>

#include "app/console/ConsoleRunner.h"
#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "data/items/ItemManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/SystemClock.h"
#include "framework/BattleMsg.h"
#include "framework/InputControlManager.h"
#include "framework/MsgManager.h"
#include "framework/RandomHelper.h"
#include "framework/TimeTools.h"
#include "screens/battle/UIMainResultFail.h"
#include "screens/battle/UILevelChild.h"
#include "screens/battle/UIMainResultSuccess.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/UIManager.h"

namespace AutoPlay {

namespace {
constexpr double FrameSeconds = 1.0 / 30;
/// A fresh save opens the tutorial intro, whose skip button starts the first battle.
constexpr const char* IntroSkip = "tap Container_Anim/Button_Skip";
/// The victory's plain choice: the reward as it is, without doubling.
constexpr const char* TakeReward = "tap Container_Anim/Layout/Button_Sure";
constexpr const char* BackHome = "tap Container_Anim/Button_Sure";
constexpr const char* MainMenuBtns = "Prefabs/UI/Common/Canvas_MainMenuBtns";
/// A save past the tutorial starts on the menu: the Level tab opens the chapter page, which
/// starts its current stage.
constexpr const char* StartLevel = "tap Container_Anim/btn/_RectStart/StartLevel";
constexpr int FramesBetweenTaps = 30;

template <class S>
S* Showing() {
    auto* ui = dynamic_cast<S*>(UIManager::Instance().GetUIByName(S::Path));
    return ui && ui->IsShowing() ? ui : nullptr;
}

bool MenuShowing() {
    const auto* ui = UIManager::Instance().GetUIByName(MainMenuBtns);
    return ui && ui->IsShowing();
}

/// Runs frames until `done` holds or the game clock reaches `limit` seconds.
bool Until(const std::function<bool()>& done, double limit) {
    const int frames = static_cast<int>((limit - engine::Time::time()) / FrameSeconds);
    return frames > 0 && engine::Loop::RunUntil(done, frames, FrameSeconds);
}

/// Plays on from the battle's end to the main menu; answers what the victory screen
/// credited, and in `home` whether the menu was reached.
std::string ToTheMenu(ConsoleRunner& player, double limit, bool won, bool& home) {
    std::string credited;
    const auto resultShown = [won] {
        return won ? Showing<UIMainResultSuccess>() != nullptr : Showing<UIMainResultFail>() != nullptr;
    };
    home = false;
    if (!Until(resultShown, limit)) return credited;
    if (UIMainResultSuccess* result = Showing<UIMainResultSuccess>()) {
        for (const auto& [item, count] : result->rewardDict) credited += fmt::format(" {} x{}", item, count);
        if (result->extraCoin > 0) credited += fmt::format(" {} x{} (fight)", ItemManager::COIN, result->extraCoin);
    }
    // The screen's opening animation holds the input back.
    Until([] { return InputControlManager::Instance()->IsEnable(); }, limit);
    player.Execute(won ? TakeReward : BackHome);
    home = Until(MenuShowing, limit);
    return credited;
}

/// The player's way into a battle from where the start-up left them.
void TapTowardsTheBattle(ConsoleRunner& player) {
    if (!MenuShowing()) {
        player.Execute(IntroSkip);
        return;
    }
    // Asked of the tab bar as any screen asks it: a tap could meet the home page's tutorial.
    if (!Showing<UILevelChild>()) {
        MsgArgs tab(MsgArgs::Array{MainMenuBtsTP::Level});
        MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &tab);
        return;
    }
    player.Execute(StartLevel);
}

}  // namespace

void SeedDraws() {
    RandomHelper::SetSeed(Seed);
    engine::Random::InitState(Seed);
}

namespace {

/// The first second of the day holding `utcSeconds` in the zone `offset` seconds east of UTC.
std::int64_t DayStart(std::int64_t utcSeconds, std::int64_t offset) {
    const std::int64_t day = TimeTools::DaySeconds;
    const std::int64_t wall = utcSeconds + offset;
    return (wall / day - (wall % day < 0)) * day - offset;
}

}  // namespace

std::int64_t ClearOfDayEnds(std::int64_t utcSeconds, std::int64_t boundSeconds) {
    // Moving past one zone's midnight may bring the other's within reach: look twice.
    for (int pass = 0; pass < 2; ++pass) {
        for (const std::int64_t offset : {TimeTools::CurTimeZone,
                                          std::int64_t{engine::SystemClock::LocalOffsetSeconds(utcSeconds)}}) {
            const std::int64_t dayEnd = DayStart(utcSeconds, offset) + TimeTools::DaySeconds;
            if (dayEnd - utcSeconds < boundSeconds) utcSeconds = dayEnd;
        }
    }
    return utcSeconds;
}

std::int64_t HeldSecond(std::int64_t utcSeconds, std::int64_t intoDaySeconds, std::int64_t boundSeconds) {
    return ClearOfDayEnds(DayStart(utcSeconds, TimeTools::CurTimeZone) + intoDaySeconds, boundSeconds);
}

void StartClock(double boundSeconds, std::int64_t intoDaySeconds) {
    std::int64_t now = engine::SystemClock::UtcNowMicroseconds() / 1000000;
    if (const char* fixed = std::getenv("HD_TEST_UTC_NOW"); fixed && *fixed) now = std::strtoll(fixed, nullptr, 10);
    // A day ending midway would reset the daily tasks, the sign-in and the cards under the
    // run. A fixed second of the day shows every timer the same on every run of that day,
    // and the login's server time with it.
    const auto bound = static_cast<std::int64_t>(boundSeconds) + 60;
    engine::SystemClock::SetUtcNow(HeldSecond(now, intoDaySeconds, bound) * 1000000);
}

int Run(const std::string& point, double limitSeconds) {
    const bool wholeRoad = point == FirstStage;
    if (point != FirstBattle && !wholeRoad) {
        std::printf("autoplay: unknown point \"%s\"\n", point.c_str());
        return 2;
    }
    if (limitSeconds < 0) limitSeconds = DefaultLimitSeconds;
    bool ended = false;
    float battleSeconds = 0;
    const auto onEnd = MsgManager::MsgDelegate::Make([&](MsgArgs*) {
        if (!ended) battleSeconds = SGameManager::Instance().LifeTime();
        ended = true;
    });
    MsgManager::Instance().Register(BattleMsg::EndGame, onEnd);
    SGameManager& game = SGameManager::Instance();
    // A player's taps: what the console answers is not part of the summary.
    std::ostringstream taps;
    ConsoleRunner player(taps, false);
    while (!game.isInite && engine::Time::time() < limitSeconds) {
        if (engine::Loop::RunUntil([&game] { return game.isInite; }, FramesBetweenTaps, FrameSeconds)) break;
        TapTowardsTheBattle(player);
    }
    Until([&ended] { return ended; }, limitSeconds);
    MsgManager::Instance().UnRegister(BattleMsg::EndGame, onEnd);

    const auto data = game.battleLevelData;
    const int stage = data ? data->levelId : 0;
    const int kills = data ? data->totalKilledEnemy : 0;
    const bool won = ended && game.IsSuccess;
    const char* outcome = !ended ? "unfinished" : won ? "won" : "lost";
    const std::string when = ended ? fmt::format("after {:.1f} s of battle", battleSeconds)
                                   : fmt::format("within {:.0f} s of game time", engine::Time::time());
    std::string summary = fmt::format("autoplay: {}, stage {} {} {}, kills {}", wholeRoad ? "first stage" : "first battle",
                                      stage, outcome, when, kills);
    bool reached = ended;
    if (wholeRoad && ended) {
        bool home = false;
        const std::string credited = ToTheMenu(player, limitSeconds, won, home);
        summary += won ? "; credited" + (credited.empty() ? std::string(" nothing") : credited) : "; nothing credited";
        summary += fmt::format("; stamina {}; current stage {}; {}", ItemManager::Instance().Physical(),
                               MainLevelManager::Instance().CurStage(), home ? "back on the main menu" : "menu not reached");
        reached = home;
    }
    std::fputs((summary + "\n").c_str(), stdout);
    std::fflush(stdout);
    return reached ? 0 : 1;
}

}  // namespace AutoPlay
