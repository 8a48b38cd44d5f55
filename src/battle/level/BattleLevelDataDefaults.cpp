/*
 * Supplies what happens around a battle in each mode: entry is reported with the line-up's attack,
 * and victory, defeat or exit reports the result and, with the miner's exit excepted, opens the
 * next screen. `Of` picks a mode's four callbacks, which work on the BattleLevelData they are
 * given and on the game's singletons. In the main, debuff, expedition and fragment modes, victory
 * and defeat call Uninstall first; the miner and exit callbacks do not call it. Skill previews get
 * callbacks that do nothing.
 */
#include "battle/level/BattleLevelDataDefaults.h"

#include <cstdint>
#include <exception>
#include <map>
#include <memory>
#include <string>

#include "battle/level/BattleLevelData.h"
#include "battle/SGameManager.h"
#include "config/StatiscTP.h"
#include "data/roles/CharacterManager.h"
#include "data/items/ItemManager.h"
#include "data/ResPath.h"
#include "data/progression/ExpeditionInstanceLevelData.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/progression/MinerBattleData.h"
#include "data/progression/MinerManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgArgs.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/UIManager.h"

namespace BattleLevelDataDefaults {

namespace {

using UI = ResPath::UI;

// The manager takes plain records keyed by site, so the battle's shared roles are copied once more
// into a temporary map; null entries are skipped.
std::int64_t LineUpAttack(const BattleLevelData& data) {
    std::map<int, RoleInfo> roles;
    for (const auto& [site, role] : data.battleCharacterSiteToRole)
        if (role) roles.emplace(site, *role);
    return CharacterManager::Instance().GetTotalBattleAttackOnSite(roles);
}

void ReportEntering(const BattleLevelData& data, int funcId) {
    LogicStatiscManager::Instance().Trigger(StatiscTP::EntertBattle, data.levelId, funcId, data.levelId, 1);
}

void Dot(DotID id, const DotArgs& args) {
    SDKHelper::Instance().Dot(id, args);
}

// `result` is 1 for victory and 0 otherwise, so a battle that is quit reports the same as a lost
// one.
void LevelEnd(BattleTP mode, const BattleLevelData& data, int result) {
    Dot(DotID::LevelEnd, {static_cast<int>(mode), data.levelId, result, data.totalKilledEnemy});
}

/// A screen that cannot be built costs its own opening, not the rest of the callback.
void Open(const std::string& path, const UIManager::ShowArgs& args = {}) {
    UIManager::Instance().ShowOrLog(path, "BattleLevelData", args);
}

void Uninstall() {
    SGameManager::Instance().Uninstall();
}

std::shared_ptr<MinerBattleData> MinerRun(const std::any& runData) {
    // The pointer form of any_cast gives null for another type instead of throwing, and a stored
    // null pointer is refused as well. The result shares ownership with `runData`, so changes made
    // through it reach the battle's own run.
    if (const auto* run = std::any_cast<std::shared_ptr<MinerBattleData>>(&runData); run && *run) return *run;
    Log::Error("BattleLevelData: a miner battle carries no run data", LogColor::red);
    return nullptr;
}

void SaveMinerRun(const BattleLevelData& data) {
    if (auto run = MinerRun(data.customData)) MinerManager::Instance().SaveBattleData(*run);
}

/// What an expedition battle's result reports: the hired roles of the line-up and the
/// counts of the first two entries of the expedition's buff list.
DotArgs ExpeditionResult(const BattleLevelData& data) {
    // A negative id marks a hired role: a line-up of 12, -7 and -9 counts 2.
    int hired = 0;
    for (const auto& [site, role] : data.battleCharacterSiteToRole)
        if (role && role->roleId < 0) ++hired;
    const auto& buffs = ExpeditionInstanceManager::Instance().Data().BuffList;
    if (buffs.size() < 2)
        Log::Error("BattleLevelData: the expedition's buff list has " + std::to_string(buffs.size()) +
                       " entries, fewer than the two its result reports",
                   LogColor::red);
    // A short list is logged but the result still goes out, with 0 for what is lacking: a single
    // entry with Num 5 reports 5 and 0.
    const int first = buffs.size() > 0 ? buffs[0].Num : 0;
    const int second = buffs.size() > 1 ? buffs[1].Num : 0;
    return {data.levelId, hired, first, second};
}

void ExpeditionEnd(const BattleLevelData& data, bool success) {
    LevelEnd(BattleTP::ExpeditionInstance, data, success ? 1 : 0);
    Dot(success ? DotID::ExpeditionInstanceBattleSuccessLevel : DotID::ExpeditionInstanceBattleFailedLevel,
        ExpeditionResult(data));
    // The map that started the battle takes its result in the callbacks it gave.
    Open(UI::UIEXPEDITIONINSTANCEMAPMAIN);
}

void MinerEnd(BattleLevelData& data, bool success) {
    // The run is saved on victory and defeat alike, before FinishEnterBattle is called. Its second
    // argument is false for a battle fought to its end; MinerOnExit passes true for one that is
    // quit.
    SaveMinerRun(data);
    const std::int64_t attack = LineUpAttack(data);
    LevelEnd(BattleTP::Miner, data, success ? 1 : 0);
    Dot(success ? DotID::MinerBattleSuccessLevel : DotID::MinerBattleFailedLevel, {data.levelId, attack});
    MinerManager::Instance().FinishEnterBattle(data.levelId, false);
    Open(success ? UI::UIMINERWIN : UI::UIMINERFAIL);
}

}  // namespace

// The top bar centred, showing coins, bricks, diamonds and wood without their plus buttons.
void CloseToMenu() {
    // Opened before the broadcast, so the HUD can be up when HUDState is sent. `bar` is a local,
    // so a listener must not keep the pointer.
    Open(UI::UIHUD);
    MsgArgs bar(MsgArgs::Array{HudAnchor::MiddleCenter, false, ItemManager::COIN, ItemManager::BRICK,
                               ItemManager::DIAMONDS, ItemManager::WOOD});
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &bar);
    Open(UI::UIMAINMENUBTNS);
}

void MainOnEnter(BattleLevelData& data) {
    ReportEntering(data, MainLevelManager::FUNC_ID);
    Dot(DotID::MainBattleEnterLevel, {data.levelId, LineUpAttack(data)});
}
// `data` is read after Uninstall, so the caller must keep the description alive through the whole
// call. Victory sends the level-end record alone, while defeat adds one of the mode's own with the
// line-up's attack. The debuff and fragment modes follow the same pattern.
void MainOnSuccess(BattleLevelData& data) {
    Uninstall();
    LevelEnd(BattleTP::MainBattle, data, 1);
    Open(UI::UIMAINRESULTSUCCESS);
}
void MainOnFail(BattleLevelData& data) {
    Uninstall();
    LevelEnd(BattleTP::MainBattle, data, 0);
    Dot(DotID::MainBattleFailedLevel, {data.levelId, LineUpAttack(data)});
    Open(UI::UIMAINRESULTFAIL);
}
// Sends the same two reports as a defeat, but leads to the main menu instead of a result screen.
void MainOnExit(BattleLevelData& data) {
    LevelEnd(BattleTP::MainBattle, data, 0);
    Dot(DotID::MainBattleFailedLevel, {data.levelId, LineUpAttack(data)});
    CloseToMenu();
}

void DebuffInstanceOnEnter(BattleLevelData& data) {
    ReportEntering(data, ModeFuncID::DebuffInstance);
    Dot(DotID::DebuffInstanceBattleEnterLevel, {data.levelId, LineUpAttack(data)});
}
void DebuffInstanceOnSuccess(BattleLevelData& data) {
    Uninstall();
    LevelEnd(BattleTP::DebuffInstance, data, 1);
    Open(UI::UIDEBUFFINSTANCERESULTSUCCESS);
}
void DebuffInstanceOnFail(BattleLevelData& data) {
    Uninstall();
    LevelEnd(BattleTP::DebuffInstance, data, 0);
    Dot(DotID::DebuffInstanceBattleFailedLevel, {data.levelId, LineUpAttack(data)});
    Open(UI::UIDEBUFFINSTANCERESULTFAIL);
}
// The mode's own screen is opened last, after the menu that CloseToMenu brings up.
void DebuffInstanceOnExit(BattleLevelData& data) {
    LevelEnd(BattleTP::DebuffInstance, data, 0);
    Dot(DotID::DebuffInstanceBattleFailedLevel, {data.levelId, LineUpAttack(data)});
    CloseToMenu();
    Open(UI::UIDEBUFFINSTANCEMAIN);
}

void ExpeditionInstanceOnEnter(BattleLevelData& data) {
    ReportEntering(data, ModeFuncID::ExpeditionInstance);
    CharacterManager& roles = CharacterManager::Instance();
    ExpeditionInstanceManager& expedition = ExpeditionInstanceManager::Instance();
    // Summed here rather than by LineUpAttack, since the two kinds of role take their attack from
    // different managers: an owned one by its battle copy, a hired one by its negative id.
    std::int64_t attack = 0;
    for (const auto& [site, role] : data.battleCharacterSiteToRole) {
        if (!role) continue;
        // A hired role fights with the attack it was hired at.
        attack += role->roleId < 0 ? expedition.GetPostStationRoleAttack(role->roleId)
                                   : roles.GetRoleBattleAttack(role.get());
    }
    Dot(DotID::ExpeditionInstanceBattleEnterLevel, {data.levelId, attack});
}
void ExpeditionInstanceOnSuccess(BattleLevelData& data) {
    Uninstall();
    ExpeditionEnd(data, true);
}
void ExpeditionInstanceOnFail(BattleLevelData& data) {
    Uninstall();
    ExpeditionEnd(data, false);
}
void ExpeditionInstanceOnExit(BattleLevelData& data) {
    ExpeditionEnd(data, false);
}

void MinerOnEnter(BattleLevelData& data) {
    ReportEntering(data, ModeFuncID::MiningMode);
    Dot(DotID::MinerBattleEnterLevel, {data.levelId, LineUpAttack(data)});
}
// The miner's result screens tear the battle down when they close.
void MinerOnSuccess(BattleLevelData& data) {
    MinerEnd(data, true);
}
void MinerOnFail(BattleLevelData& data) {
    MinerEnd(data, false);
}
// Nothing is saved here, unlike in MinerEnd, so the last save these callbacks made is the one from
// MinerOnCustom. No screen opens either; that falls to MinerOnShowExtraUI.
void MinerOnExit(BattleLevelData& data) {
    MinerManager::Instance().FinishEnterBattle(data.levelId, true);
    LevelEnd(BattleTP::Miner, data, 0);
    Dot(DotID::MinerBattleFailedLevel, {data.levelId, LineUpAttack(data)});
}
void MinerOnCustom(const std::any& runData) {
    auto run = MinerRun(runData);
    if (!run) return;
    MinerManager& miner = MinerManager::Instance();
    // The run advances first and is saved second, so the stored run already stands at the new
    // wave.
    miner.NextWave(*run);
    miner.SaveBattleData(*run);
}
void MinerOnShowExtraUI(BattleLevelData& data) {
    Open(UI::UIMINERMAIN, {true, data.levelId});
}

void CharFragInstanceOnEnter(BattleLevelData& data) {
    ReportEntering(data, ModeFuncID::CharFragInstance);
    Dot(DotID::CharFragInstanceBattleEnterLevel, {data.levelId, LineUpAttack(data)});
}
void CharFragInstanceOnSuccess(BattleLevelData& data) {
    Uninstall();
    LevelEnd(BattleTP::CharFragInstance, data, 1);
    Open(UI::UICHARFRAGINSTANCESUCCESS);
}
void CharFragInstanceOnFail(BattleLevelData& data) {
    Uninstall();
    LevelEnd(BattleTP::CharFragInstance, data, 0);
    Dot(DotID::CharFragInstanceBattleFailedLevel, {data.levelId, LineUpAttack(data)});
    Open(UI::UICHARFRAGINSTANCEFAIL);
}
// Ends as the debuff mode's exit does: defeat reports, the menu, then the mode's own screen.
void CharFragInstanceOnExit(BattleLevelData& data) {
    LevelEnd(BattleTP::CharFragInstance, data, 0);
    Dot(DotID::CharFragInstanceBattleFailedLevel, {data.levelId, LineUpAttack(data)});
    CloseToMenu();
    Open(UI::UICHARFRAGINSTANCEMAIN);
}

// A real function, because invoking an empty std::function throws std::bad_function_call.
void SkillPreviewNothing(BattleLevelData&) {}

const ModeCallbacks& Of(BattleTP mode) {
    // The tables are built on the first call and live until the program ends, so the returned
    // reference stays valid.
    static const ModeCallbacks main{MainOnEnter, MainOnSuccess, MainOnFail, MainOnExit};
    static const ModeCallbacks debuff{DebuffInstanceOnEnter, DebuffInstanceOnSuccess, DebuffInstanceOnFail,
                                      DebuffInstanceOnExit};
    static const ModeCallbacks expedition{ExpeditionInstanceOnEnter, ExpeditionInstanceOnSuccess,
                                          ExpeditionInstanceOnFail, ExpeditionInstanceOnExit};
    static const ModeCallbacks miner{MinerOnEnter, MinerOnSuccess, MinerOnFail, MinerOnExit};
    static const ModeCallbacks charFrag{CharFragInstanceOnEnter, CharFragInstanceOnSuccess, CharFragInstanceOnFail,
                                        CharFragInstanceOnExit};
    static const ModeCallbacks preview{SkillPreviewNothing, SkillPreviewNothing, SkillPreviewNothing,
                                       SkillPreviewNothing};
    // A mode value without a case of its own also gets the main stages' callbacks, so a new mode
    // needs both a table above and a case here.
    switch (mode) {
        case BattleTP::Miner:
            return miner;
        case BattleTP::DebuffInstance:
            return debuff;
        case BattleTP::ExpeditionInstance:
            return expedition;
        case BattleTP::SkillPreview:
            return preview;
        case BattleTP::CharFragInstance:
            return charFrag;
        case BattleTP::MainBattle:
            break;
    }
    return main;
}

}  // namespace BattleLevelDataDefaults
