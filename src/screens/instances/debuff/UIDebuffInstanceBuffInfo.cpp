/*
 * Lists one level's debuffs and, when opened from a battle, pauses the game between `OnShow` and
 * `OnClose`.
 */
#include "screens/instances/debuff/UIDebuffInstanceBuffInfo.h"

#include <any>
#include <vector>

#include "battle/SGameManager.h"
#include "data/progression/DebuffInstanceManager.h"
#include "framework/Log.h"
#include "ui/core/UIManager.h"

void UIDebuffInstanceBuffInfo::OnShow(const NuvoFramework::UI::Base::ShowArgs& args) {
    // The pointer form of `any_cast` gives null on a wrong type instead of throwing, so the id
    // must be passed as an int and the flag as a bool.
    const int* levelId = args.size() > 0 ? std::any_cast<int>(&args[0]) : nullptr;
    const bool* inBattle = args.size() > 1 ? std::any_cast<bool>(&args[1]) : nullptr;
    isInBattle = inBattle && *inBattle;
    const DebuffInstanceLevelData* level = levelId ? DebuffInstanceManager::Instance().GetLevelData(*levelId) : nullptr;
    // A level the day's list lost (or no id at all) lists nothing rather than failing.
    if (!level)
        Log::Error("UIDebuffInstanceBuffInfo: no level " + (levelId ? std::to_string(*levelId) : std::string("given")) +
                       " in today's list",
                   LogColor::red);
    m_data = level ? std::optional<DebuffInstanceLevelData>(*level) : std::nullopt;
    ShowBuffs(m_data ? m_data->buffIds : std::vector<int>{});
    if (isInBattle) SGameManager::Instance().PuseGame(true);
}

void UIDebuffInstanceBuffInfo::OnClose() {
    // `isInBattle` still holds the value from `OnShow`, so only a pause made there is lifted.
    if (isInBattle) SGameManager::Instance().PuseGame(false);
}
