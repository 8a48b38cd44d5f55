#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/roles/RoleInfo.h"
#include "data/battledata/CharacterDataEditorDic.h"
#include "engine/core/Delegate.h"
#include "platform/DOT_ClaimWay.h"

struct PlayerCharacterConfig;
struct CharacterSkillEvolutionConfig;
struct CharacterEquipmentConfig;

namespace NuvoFramework::Persistent {

/// The owned roles, the main formation and the enemy types already seen.
struct CharacterLocalData : LocalDataRecord<CharacterLocalData> {
    using Self = CharacterLocalData;
    std::map<int, RoleInfo> RoleInfoDic;
    /// Battle site (0 to 5) to role id.
    std::map<int, int> BattleRoleDic;
    std::vector<int> UnlockEnemyList;
    HD_JSON_FIELDS(HD_JSON_FIELD(RoleInfoDic), HD_JSON_FIELD(BattleRoleDic), HD_JSON_FIELD(UnlockEnemyList))
};

/// The player's roles: their records, the main formation of six sites, the role tab's
/// sorted lists, red dots and the analytics properties about roles. Role growth, skill
/// evolution, runes and the power formulas add their operations to this class. Main
/// thread only.
class CharacterManager : public BaseFuncManager<CharacterManager, CharacterLocalData> {
public:
    static constexpr int SiteCount = 6;
    /// Item type of a role card: crediting one gives the role named by its `Arg1`.
    static constexpr int RoleCardItemType = 5;
    /// Saves last started before this version lose the stars of their quality-3 roles.
    static constexpr const char* QualityThreeStarResetVersion = "1.0.0";

    void Install() override;
    void Uninstall() override;
    /// A new account owns and fields the roles whose cards stand among the default items,
    /// seated from site 0 in item order, so the first battle has someone to fight it.
    void FirstIniteData() override;
    /// Once per save: the quality-3 star reset when the old version is older than
    /// `QualityThreeStarResetVersion`; evolution levels below 1 become 1.
    void UpVersion() override;

    CharacterLocalData& Data();

    /// The role's row at a star; -1 means the owned star (0 when not owned).
    const PlayerCharacterConfig* GetRoleConfig(int roleId, int star = -1);
    /// The star step index; a negative star means the owned star.
    int RoleStep(int roleId, int star);
    RoleInfo* GetRoleInfo(int roleId);
    bool IsUnlockRole(int roleId);
    int GetLevelByRoleID(int roleId);
    int GetStarByRoleID(int roleId);
    std::vector<RoleInfo*>& GetRoleInfoList() { return m_RoleInfoList; }
    /// Owned roles of quality `quality` or more.
    int GetRoleCountByQuality(int quality);
    int GetRoleCountByStar(int star);
    bool IsCanUnlockRole(int roleId);
    bool IsOpenRole(int roleId);
    bool IsOnline(int roleId) const { return RoleToSite.contains(roleId); }
    RoleInfo* GetRoleInfoBySite(int site);
    /// The first locked role that sells fragments, whose older feature is closed and that
    /// lacks fragments; -1 when none.
    int FirstLockAndNoFragRoleID();
    bool IsOneRoleRed(int roleId);
    bool RedAllRole();
    bool RedRole();
    std::string GetPlayerCharacterPrefabPath(int roleId, bool isUI, bool isCU, bool isChangeWithEquip,
                                             const RoleInfo* info = nullptr);
    std::string GetPlayerCharacterIconPath(int roleId, bool isChangeWithEquip, const RoleInfo* info = nullptr);

    /// Gives the player a role; the caller has paid for it. Written at once and uploaded.
    void UnlockRole(int roleId, bool isUnlockShow);
    /// Changes the main formation; false when nothing changed. A role id of 0 empties the site.
    bool SetRoleInfoSite(int site, int roleId);
    void RefreshRoleList();
    /// False when the enemy type was seen before.
    bool UnlockEnemy(int enemyType);

    void SetCharacterProperty(int roleId);
    void SetCharacterStatProperty();
    void SetCharacterBattleSiteProperty();

    // Growth. The screens check and pay the costs before calling these.
    /// Coins for the next level; a role not owned logs and gives 0.
    int UpgradeNeedCoin(int roleId);
    /// Fragments for the next level, capped at `UpMaxFrag`.
    int UpgradeNeedFrag(int roleId);
    int UpstarNeedLevel(int roleId);
    int UpstarNeedItem(int roleId);
    void UpgradeRoleByID(int roleId);
    void UpstarRoleByID(int roleId);
    /// Rolls the passive-skill offer; true when one is due.
    bool RefreshPassiveUp(int roleId);
    void UpgradePassiveSkillLevel(int roleId, int skillId, DOT_ClaimWay claimWay);

    // Skill evolution.
    bool CanSkillEvolution(int roleId);
    std::vector<CharacterSkillEvolutionConfig*> GetCharacterSkillEvolutionConfigs(int roleId);
    /// Level -1 means the role's own evolution level.
    CharacterSkillEvolutionConfig* GetCharacterSkillEvolutionConfig(int roleId, int level = -1);
    /// 1 when not owned.
    int GetSkillEvolutionLevel(int roleId);
    /// Level -1 means the owned level.
    int GetMainSkillId(int roleId, int level = -1);
    void SetSkillEvolutionLevel(RoleInfo* info, int level);

    // Equipment runes; a record is the owned one or a battle copy.
    CharacterEquipmentConfig* GetCharacterEquipmentConfig(int roleId);
    bool HasEquipmentConfig(int roleId) { return GetCharacterEquipmentConfig(roleId) != nullptr; }
    bool IsCharacterEquipmentUnlock(const RoleInfo* info);
    bool IsCharacterEquipmentSlotUnlock(const RoleInfo* info, int slotIndex);
    bool IsCharacterEquipmentEntryUnlock(const RoleInfo* info, int entryIndex);
    /// -1 for an empty slot.
    int GetRuneBySlot(const RoleInfo* info, int slotIndex);
    int GetCharacterEquipmentLevel(const RoleInfo* info);
    /// Attribute type 1 to 4: attack share, attack speed, critical chance, critical damage.
    float GetRuneAddedPerByType(const RoleInfo* info, int type);
    /// Rune -1 empties the slot. An owned record trades runes with the item store and is
    /// refused (false) a rune the player does not hold; the rune already in the slot
    /// changes nothing.
    bool SetSlotDic(RoleInfo* info, int slotIndex, int runeId);
    /// Merges runes into the next rune: the count made, 0 for too few, -1 without a next
    /// rune of the same type.
    int EvolutionRune(int runeId, bool isAuto);

    // Attack and power.
    /// Level and star -1 mean the owned ones; the star does not change the value.
    std::int64_t CountAttack(int roleId, int level, int star);
    std::int64_t CountAttack(int roleId) { return CountAttack(roleId, -1, -1); }
    /// 0 for a role not owned.
    std::int64_t CountPower(int roleId);
    /// The same rate with `attack` in place of the role's own, for a role of this type at
    /// its current star whether owned or not; 0 without a row or an attack interval.
    std::int64_t CountPower(int roleId, std::int64_t attack);
    std::int64_t AllRolePower();
    std::int64_t GetSkillEvolustionAddedAttackValue(const RoleInfo* info);
    /// Seconds taken off the normal attack interval.
    float GetSkillEvolustionSubAttackSpeed(const RoleInfo* info);
    std::int64_t GetCharacterEquipmentAddAttack(const RoleInfo* info);
    std::int64_t GetRoleBattleAttack(const RoleInfo* info);
    /// Sums sites 0 to 5 only.
    std::int64_t GetTotalBattleAttackOnSite(const std::map<int, RoleInfo>& siteRoles);

    // Character behaviour graphs.
    /// The graph of file `aConfigID` for star `aStarl`: null for an id below 1 or a file
    /// that cannot be read; the master itself at star 0, else a copy the battle gives
    /// back with `CharacterData::Recovery`.
    std::shared_ptr<CharacterData> GetCharacterDataData(int aConfigID, int aStarl) {
        if (aConfigID < 1) return nullptr;
        return CharacterData::CopyData(EnemyDataDic.Item(aConfigID), aStarl);
    }
    /// The loaded graphs by file id, kept for the rest of the run.
    CharacterDataEditorDic EnemyDataDic;

    /// The passive-offer draw in [0, 1]; tests replace it.
    static inline std::function<float()> PassiveRoll;

    std::vector<RoleInfo*> m_RoleInfoList;
    /// Role id to battle site: the inverse of `BattleRoleDic`.
    std::map<int, int> RoleToSite;
    std::vector<int> UnlockedList;
    std::vector<int> LockedList;
    int CurSelectBattlePosIndex = 0;
    int CurSelectRoleID = 0;
    /// Raised when a role's skill evolution level is set.
    engine::Delegate<void()> OnSkillEvolution;
    std::function<void()> OnEquipSlotChanged = [] {};

private:
    void OnInitDataEnd();
    int FragCount(const PlayerCharacterConfig& config);
    /// The English quality name of a role's row.
    std::string QualityName(const PlayerCharacterConfig& config);
    void SendFirstQualityAttribution(const PlayerCharacterConfig& config);
    /// What runs after a growth screen: the passive-skill offer when one is due, else nothing.
    std::function<void()> PassiveFollowUp(int roleId, bool offered);
    /// A(L) of the role's current row.
    std::int64_t AttackAt(const PlayerCharacterConfig& config, int level);
    bool IsOwnedRecord(const RoleInfo* info);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CharacterLocalData;
using NuvoFramework::Persistent::CharacterManager;

HD_SINGLETON_EXTERN(NuvoFramework::Persistent::CharacterManager);
