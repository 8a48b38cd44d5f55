#pragma once
#include <any>
#include <functional>
#include <map>
#include <memory>

#include "battle/level/BattleHouseData.h"
#include "data/roles/RoleInfo.h"

struct CharacterSkillPreviewConfig;
struct TrialLevelConfig;
namespace NuvoFramework::Persistent {
struct DebuffInstanceLevelData;
struct ExpeditionInstanceLevelData;
struct MinerBattleData;
}  // namespace NuvoFramework::Persistent
using NuvoFramework::Persistent::DebuffInstanceLevelData;
using NuvoFramework::Persistent::ExpeditionInstanceLevelData;
using NuvoFramework::Persistent::MinerBattleData;

/// The description of one battle: the level, the line-up, the active bonds, the house, the
/// mode's own data and configuration row, the result and the callbacks of its mode. Made
/// by the factory of its mode and handed to `SGameManager.Install`. Main thread only.
class BattleLevelData {
public:
    using Callback = std::function<void(BattleLevelData&)>;
    /// A mode hook that takes the mode's run data.
    using CustomCallback = std::function<void(const std::any&)>;
    using RoleRef = std::shared_ptr<RoleInfo>;

    /// Main stage, instance level, miner stage or trial level id; 0 for a skill preview.
    int levelId = 0;
    /// The line-up: site (0 to 5) to the battle's own copy of the role. The same copy is
    /// the value in both role maps, and changes to it never reach the saved role.
    std::map<int, RoleRef> battleCharacterSiteToRole;
    /// The same copies by role id (hired expedition roles under their negative id).
    std::map<int, RoleRef> battleCharacterIdToRole;
    /// Role id to the role's site.
    std::map<int, int> battleCharacterIdToSite;
    /// Active friend bonds: `FriendConfig` id to bond level.
    std::map<int, int> friendEffectiveDic;
    /// The house of this battle; null until a factory sets it.
    std::shared_ptr<BattleHouseData> houseData;
    /// The mode's run data: a `std::shared_ptr` to `MinerBattleData`, `DebuffInstanceLevelData`
    /// or `ExpeditionInstanceLevelData`, or the character-fragment's isAd as a bool.
    std::any customData;
    /// The mode's configuration row, a `const` row pointer; empty when the row is missing.
    std::any customConfig;
    /// Set by the mode when the battle ends: true on victory.
    bool battleResult = false;
    /// Enemies killed; the enemy side adds one per death.
    int totalKilledEnemy = 0;
    /// Invoked by the mode's install, on victory, on defeat and when the battle is quit.
    Callback onEnter, onSuccess, onFail, onExit;
    /// Optional: invoked after `onExit` to show a mode screen.
    Callback onShowExtraUI;
    /// Optional: the miner mode invokes it with its run data at each new wave.
    CustomCallback onCustom;

    /// Omitted callbacks take the main stages' defaults.
    static std::shared_ptr<BattleLevelData> CreateMainBattleBattleLevelData(int levelId, Callback onEnter = nullptr,
                                                                            Callback onSuccess = nullptr,
                                                                            Callback onFail = nullptr,
                                                                            Callback onExit = nullptr);
    static std::shared_ptr<BattleLevelData> CreateDebuffInstanceBattleLevelData(
        std::shared_ptr<DebuffInstanceLevelData> data, Callback onEnter = nullptr, Callback onSuccess = nullptr,
        Callback onFail = nullptr, Callback onExit = nullptr);
    /// Roles short of the level's stamina cost stay out of the line-up.
    static std::shared_ptr<BattleLevelData> CreateExpeditionInstanceBattleLevelData(
        std::shared_ptr<ExpeditionInstanceLevelData> data, Callback onEnter = nullptr, Callback onSuccess = nullptr,
        Callback onFail = nullptr, Callback onExit = nullptr);
    /// Always carries the miner's wave hook and its extra screen.
    static std::shared_ptr<BattleLevelData> CreateMinerInstanceBattleLevelData(std::shared_ptr<MinerBattleData> data,
                                                                               Callback onEnter = nullptr,
                                                                               Callback onSuccess = nullptr,
                                                                               Callback onFail = nullptr,
                                                                               Callback onExit = nullptr);
    static std::shared_ptr<BattleLevelData> CreateCharFragInstanceBattleLevelData(int levelId, bool isAd,
                                                                                  Callback onEnter = nullptr,
                                                                                  Callback onSuccess = nullptr,
                                                                                  Callback onFail = nullptr,
                                                                                  Callback onExit = nullptr);
    /// The line-up and house of the preview row; the callbacks do nothing.
    static std::shared_ptr<BattleLevelData> CreateSkillPreviewBattleBattleLevelData(
        const CharacterSkillPreviewConfig& skillPreviewConfig);
    /// Battle `idx` of a trial, with exactly the callbacks given. Null (logged) when `idx` is
    /// outside the trial's lists.
    static std::shared_ptr<BattleLevelData> CreateByTrial(const TrialLevelConfig& trialConfig, int idx,
                                                          Callback onEnter, Callback onSuccess, Callback onFail,
                                                          Callback onExit, Callback onShowExtraUI);

    /// Adds a role to the three line-up maps; a site or role id already taken keeps its
    /// first entry (logged) and gives false.
    bool AddRole(int site, RoleRef role);
    /// Adds the role under `roleId`, which may differ from the record's own id.
    bool AddRole(int site, int roleId, RoleRef role);
};
