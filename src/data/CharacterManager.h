#pragma once
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "data/BaseFuncManager.h"
#include "data/RoleInfo.h"

struct PlayerCharacterConfig;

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
    /// Saves last started before this version lose the stars of their quality-3 roles.
    static constexpr const char* QualityThreeStarResetVersion = "1.0.0";

    void Install() override;
    void Uninstall() override;
    void FirstIniteData() override {}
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

    // Growth, evolution, equipment and power: the stand-ins until those features stand.
    std::int64_t CountPower(int roleId);
    int UpgradeNeedCoin(int roleId);
    int UpgradeNeedFrag(int roleId);
    bool CanSkillEvolution(int roleId);
    bool HasEquipmentConfig(int roleId);
    bool IsCharacterEquipmentEntryUnlock(const RoleInfo* info, int entryIndex);

    std::vector<RoleInfo*> m_RoleInfoList;
    /// Role id to battle site: the inverse of `BattleRoleDic`.
    std::map<int, int> RoleToSite;
    std::vector<int> UnlockedList;
    std::vector<int> LockedList;
    int CurSelectBattlePosIndex = 0;
    int CurSelectRoleID = 0;
    std::function<void()> OnSkillEvolution = [] {};
    std::function<void()> OnEquipSlotChanged = [] {};

private:
    void OnInitDataEnd();
    int FragCount(const PlayerCharacterConfig& config);
    /// The English quality name of a role's row.
    std::string QualityName(const PlayerCharacterConfig& config);
    void SendFirstQualityAttribution(const PlayerCharacterConfig& config);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::CharacterLocalData;
using NuvoFramework::Persistent::CharacterManager;
