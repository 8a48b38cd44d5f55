#include "AutoPlay.h"

#include <cstdio>
#include <sstream>

#include <fmt/format.h>

#include "app/console/ConsoleRunner.h"
#include "battle/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "engine/core/Loop.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "framework/RandomHelper.h"

namespace AutoPlay {

namespace {
constexpr double FrameSeconds = 1.0 / 30;
/// A fresh save opens the tutorial intro, whose skip button starts the first battle.
constexpr const char* IntroSkip = "tap Container_Anim/Button_Skip";
constexpr int FramesBetweenTaps = 30;
}  // namespace

void SeedDraws() {
    RandomHelper::SetSeed(Seed);
    engine::Random::InitState(Seed);
}

int Run(const std::string& point, double limitSeconds) {
    if (point != FirstBattle) {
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
    int framesLeft = static_cast<int>(limitSeconds / FrameSeconds);
    SGameManager& game = SGameManager::Instance();
    // A player's taps: what the console answers is not part of the summary.
    std::ostringstream taps;
    ConsoleRunner player(taps, false);
    while (!game.isInite && framesLeft > 0) {
        if (engine::Loop::RunUntil([&game] { return game.isInite; }, FramesBetweenTaps, FrameSeconds)) break;
        framesLeft -= FramesBetweenTaps;
        player.Execute(IntroSkip);
    }
    if (framesLeft > 0) engine::Loop::RunUntil([&ended] { return ended; }, framesLeft, FrameSeconds);
    MsgManager::Instance().UnRegister(BattleMsg::EndGame, onEnd);

    const auto data = game.battleLevelData;
    const int stage = data ? data->levelId : 0;
    const int kills = data ? data->totalKilledEnemy : 0;
    const char* outcome = !ended ? "unfinished" : game.IsSuccess ? "won" : "lost";
    const std::string when = ended ? fmt::format("after {:.1f} s of battle", battleSeconds)
                                   : fmt::format("within {:.0f} s of game time", engine::Time::time());
    std::fputs(fmt::format("autoplay: first battle, stage {} {} {}, kills {}\n", stage, outcome, when, kills).c_str(),
               stdout);
    std::fflush(stdout);
    return ended ? 0 : 1;
}

}  // namespace AutoPlay
