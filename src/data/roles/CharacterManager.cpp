/*
 * Keeps the player's owned roles and the six-site main formation, and answers questions about
 * them. The saved record is the source; Install derives two views from it, a list of pointers to
 * the owned records and the role-to-site inverse of the formation. UnlockRole and SetRoleInfoSite
 * therefore change record and view together, then notify listeners, tasks and statistics and mark
 * the save. Most lookups pass through GetRoleConfig, which turns a role id and a star into a table
 * row. The sorted role lists are snapshots that hold until RefreshRoleList runs again.
 */
#include "data/roles/CharacterManager.h"

#include <algorithm>
#include <sstream>

#include "config/ItemConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RoleTypeConfig.h"
#include "data/account/AccountManager.h"
#include "data/CommonData.h"
#include "data/roles/LineUpRules.h"
#include "data/DataManager.h"
#include "data/roles/FriendManager.h"
#include "data/account/GuideManager.h"
#include "data/items/ItemManager.h"
#include "data/persistence/LocalAndCloudMgr.h"
#include "data/account/OpenFuncManager.h"
#include "data/roles/RoleAttributionTokens.h"
#include "data/community/TrapManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"

namespace NuvoFramework::Persistent {

namespace {

constexpr int GuideThreeRolesOwned = 4304;
constexpr int GuideThreeRolesPlaced = 4525;

// Falls back to 0 while the common data is not loaded, so star lookups can still run.
int StarChangeSpace() { return CommonData::Instance ? CommonData::Instance->RoleStarChangeSpace : 0; }

/// Dotted numeric versions, part by part; a missing part counts as 0.
bool VersionBefore(const std::string& a, const std::string& b) {
    // Parts compare as numbers, not text: "1.2" is before "1.10" because 2 < 10, and "1.0" equals
    // "1.0.0" because the absent third part reads as 0. Equal versions give false, so the test is
    // strictly "older than".
    std::istringstream sa(a), sb(b);
    std::string pa, pb;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(sa, pa, '.'));
        const bool moreB = static_cast<bool>(std::getline(sb, pb, '.'));
        if (!moreA && !moreB) return false;
        const long na = moreA ? std::strtol(pa.c_str(), nullptr, 10) : 0;
        const long nb = moreB ? std::strtol(pb.c_str(), nullptr, 10) : 0;
        if (na != nb) return na < nb;
    }
}

void BroadcastSite(int site) {
    // The arguments live on this stack frame, so a listener must not keep the pointer after the
    // broadcast returns.
    MsgArgs args(MsgArgs::Array{site});
    MsgManager::Instance().Broadcast(BattleMsg::ChangeBattleRole, &args);
}

}  // namespace

// Creates an empty record on first use, so callers need no null check. The pointers in
// `m_RoleInfoList` lead into this record: if the record is replaced, they are stale until Install
// rebuilds the list.
CharacterLocalData& CharacterManager::Data() {
    if (!_localData) _localData = std::make_shared<CharacterLocalData>();
    return *_localData;
}

void CharacterManager::Install() {
    RoleTypeConfig::SortListBySort();
    // Removing first keeps a repeated Install from registering the handler twice.
    DataManager::Instance().DataInstallEnd.Remove(this, &CharacterManager::OnInitDataEnd);
    DataManager::Instance().DataInstallEnd.Add(this, &CharacterManager::OnInitDataEnd);
    m_RoleInfoList.clear();
    // Pointers to the map's values are kept, not copies, so edits through the list reach the save.
    // A std::map does not move its elements on insertion, so later unlocks leave these pointers
    // valid; erasing a role would not.
    for (auto& [id, info] : Data().RoleInfoDic) m_RoleInfoList.push_back(&info);
    RoleToSite.clear();
    for (const auto& [site, roleId] : Data().BattleRoleDic) RoleToSite[roleId] = site;
    SetCharacterStatProperty();
    GuideManager& guide = GuideManager::Instance();
    // Unlocking and seating mark these guides only at the moment the count is exactly 3. Roles
    // that FirstIniteData wrote straight into the record, or a save already past that count, are
    // caught up here.
    if (Data().BattleRoleDic.size() > 2 && !guide.IsSaveGuide(GuideThreeRolesPlaced)) guide.SaveGuide(GuideThreeRolesPlaced);
    if (m_RoleInfoList.size() > 2 && !guide.IsSaveGuide(GuideThreeRolesOwned)) guide.SaveGuide(GuideThreeRolesOwned);
}

void CharacterManager::FirstIniteData() {
    if (!CommonData::Instance) return;
    int site = 0;
    // A site is used up only when a card is accepted, so the seats stay without gaps. With cards
    // for roles 7, 7 and 9, the second 7 is skipped as already owned, and the result is 7 on site
    // 0 and 9 on site 1. `RoleToSite` is not touched here; Install derives it from the record.
    for (const auto& [itemId, count] : CommonData::Instance->DefuatItem) {
        const ItemConfig* item = ItemConfig::GetConfigByID(itemId);
        if (!item || item->Type != RoleCardItemType || count < 1 || site >= SiteCount) continue;
        const int roleId = item->Arg1;
        if (!GetRoleConfig(roleId, 0) || Data().RoleInfoDic.contains(roleId)) continue;
        // Written straight into the record: the other managers are not installed yet.
        RoleInfo info(roleId);
        info.CurPassiveProb = GetRoleConfig(roleId, 0)->PassiceBaseProb;
        Data().RoleInfoDic.emplace(roleId, info);
        Data().BattleRoleDic[site++] = roleId;
    }
    Data().SaveFlag();
}

void CharacterManager::Uninstall() {
    DataManager::Instance().DataInstallEnd.Remove(this, &CharacterManager::OnInitDataEnd);
    OnSkillEvolution.Clear();
    // The list and the inverse map mirror the record, so they are dropped together and rebuilt by
    // the next Install.
    m_RoleInfoList.clear();
    RoleToSite.clear();
    UnlockedList.clear();
    LockedList.clear();
}

// The lists wait for the end of the data install because sorting them reads fragment counts from
// ItemManager.
void CharacterManager::OnInitDataEnd() { RefreshRoleList(); }

void CharacterManager::UpVersion() {
    bool changed = false;
    const AccountLocalData* account = AccountManager::Instance().LocalData();
    // The account still holds the version this save was last started with.
    const bool resetStars = account && VersionBefore(account->lastVersion, QualityThreeStarResetVersion);
    for (auto& [id, info] : Data().RoleInfoDic) {
        // Quality is read from the row of the star still owned, so the lookup has to come before
        // the star is cleared. Without an account record no stars are reset, but the evolution
        // levels below are still corrected.
        if (resetStars && info.Star != 0) {
            const PlayerCharacterConfig* config = GetRoleConfig(id, -1);
            if (config && config->Quality == 3) {
                info.Star = 0;
                changed = true;
            }
        }
        if (info.SkillEvolutionLevel < 1) {
            info.SkillEvolutionLevel = 1;
            changed = true;
        }
    }
    if (changed) Data().SaveFlag();
}

// Null for an unknown role or one without star rows, so callers check the result. The step index
// picks the row id out of `StartRoleID`, and that id is then looked up in the character table.
const PlayerCharacterConfig* CharacterManager::GetRoleConfig(int roleId, int star) {
    const RoleTypeConfig* type = RoleTypeConfig::GetConfigByID(roleId);
    if (!type || type->StartRoleID.empty()) return nullptr;
    const int index = RoleStep(roleId, star);
    return PlayerCharacterConfig::GetConfigByID(type->StartRoleID[static_cast<std::size_t>(index)]);
}

// An unknown role gives step 0. A negative star is replaced by the owned star before the row index
// is worked out, which for a role not owned means star 0.
int CharacterManager::RoleStep(int roleId, int star) {
    const RoleTypeConfig* type = RoleTypeConfig::ConfigDic().TryGet(roleId) ? *RoleTypeConfig::ConfigDic().TryGet(roleId) : nullptr;
    if (!type) return 0;
    if (star < 0) star = GetStarByRoleID(roleId);
    return type->StarRowIndex(star, StarChangeSpace());
}

RoleInfo* CharacterManager::GetRoleInfo(int roleId) {
    auto it = Data().RoleInfoDic.find(roleId);
    return it == Data().RoleInfoDic.end() ? nullptr : &it->second;
}

bool CharacterManager::IsUnlockRole(int roleId) { return GetRoleInfo(roleId) != nullptr; }

int CharacterManager::GetLevelByRoleID(int roleId) {
    const RoleInfo* info = GetRoleInfo(roleId);
    return info ? info->roleLevel : 0;
}

int CharacterManager::GetStarByRoleID(int roleId) {
    const RoleInfo* info = GetRoleInfo(roleId);
    return info ? info->Star : 0;
}

// Quality comes from the row at each role's current star, so the count can change when a star
// changes the row.
int CharacterManager::GetRoleCountByQuality(int quality) {
    int count = 0;
    for (const RoleInfo* info : m_RoleInfoList) {
        const PlayerCharacterConfig* config = GetRoleConfig(info->roleId, -1);
        if (config && config->Quality >= quality) ++count;
    }
    return count;
}

int CharacterManager::GetRoleCountByStar(int star) {
    return static_cast<int>(std::count_if(m_RoleInfoList.begin(), m_RoleInfoList.end(),
                                          [star](const RoleInfo* info) { return info->Star == star; }));
}

int CharacterManager::FragCount(const PlayerCharacterConfig& config) {
    return static_cast<int>(ItemManager::Instance().Item().Item(config.FragID));
}

bool CharacterManager::IsCanUnlockRole(int roleId) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    return config && FragCount(*config) >= config->UnlockFrag;
}

bool CharacterManager::IsOpenRole(int roleId) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    return config && OpenFuncManager::Instance().IsFuncOpen(config->FuncOpen);
}

// Null both for an empty site and for a site whose role has no owned record.
RoleInfo* CharacterManager::GetRoleInfoBySite(int site) {
    auto it = Data().BattleRoleDic.find(site);
    return it == Data().BattleRoleDic.end() ? nullptr : GetRoleInfo(it->second);
}

void CharacterManager::UnlockRole(int roleId, bool isUnlockShow) {
    // Granting an owned role again leaves its record, tasks and statistics alone, but the unlock
    // message, if asked for, the save and the upload below still run.
    if (!IsUnlockRole(roleId)) {
        RoleInfo info(roleId);
        const PlayerCharacterConfig* config = GetRoleConfig(roleId, 0);
        const int quality = config ? config->Quality : 0;
        // Must run before the role joins `m_RoleInfoList`: the attribution goes out only while the
        // count for that quality is still 0, and the new role would count itself.
        if (config) SendFirstQualityAttribution(*config);
        info.CurPassiveProb = config ? config->PassiceBaseProb : 0.0f;
        Log::Debug("被动概率" + std::to_string(info.CurPassiveProb), LogColor::red);
        RoleInfo& owned = Data().RoleInfoDic.emplace(roleId, info).first->second;
        m_RoleInfoList.push_back(&owned);
        // CountPower gives 0 for a role not owned, so the record has to be stored before this
        // call. The role and quality counts sent next likewise include the new role.
        LogicStatiscManager::Instance().Trigger(StatiscTP::RoleFightingPower, roleId, quality, static_cast<int>(CountPower(roleId)), 1);
        SDKHelper::Instance().Dot(DotID::CharacterUnlock,
                                  {roleId, static_cast<int>(m_RoleInfoList.size()), GetRoleCountByQuality(4)});
        SetCharacterProperty(roleId);
        SetCharacterStatProperty();
        const std::vector<int> upgrade{1, roleId, quality, owned.roleLevel};
        AchievementManager::Instance().TriggerAchievementTask(AchievementType::UpgradeRole, upgrade);
        TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::UpgradeRole, upgrade);
        if (CanSkillEvolution(roleId)) {
            const std::vector<int> evolution{1, roleId, quality, owned.SkillEvolutionLevel};
            AchievementManager::Instance().TriggerAchievementTask(AchievementType::RoleEvolutionReachLevel, evolution);
            TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::RoleEvolutionReachLevel, evolution);
        }
        if (m_RoleInfoList.size() == 3) GuideManager::Instance().SaveGuide(GuideThreeRolesOwned);
    }
    if (isUnlockShow) MsgManager::Instance().Broadcast(BattleMsg::UI_NewRoleUnlocked);
    Data().SaveFlag();
    Data().SaveImmit();
    LocalAndCloudMgr::Instance().SetCloudSave();
}

void CharacterManager::SendFirstQualityAttribution(const PlayerCharacterConfig& config) {
    SdkStatisticManager& statistics = SdkStatisticManager::Instance();
    if (config.Quality == 3 && GetRoleCountByQuality(3) == 0)
        statistics.Attribution(RoleAttributionTokens::FirstQuality3IOS, RoleAttributionTokens::FirstQuality3);
    else if (config.Quality == 4 && GetRoleCountByQuality(4) == 0)
        statistics.Attribution(RoleAttributionTokens::FirstQuality4IOS, RoleAttributionTokens::FirstQuality4);
}

bool CharacterManager::SetRoleInfoSite(int site, int roleId) {
    auto& sites = Data().BattleRoleDic;
    // The current formation and its inverse go in together so that both can change in one step;
    // when nothing changed, no save or message follows.
    const LineUpRules::SeatChange change = LineUpRules::Seat(sites, RoleToSite, site, roleId);
    if (!change.changed) return false;
    // The role's former site is announced only if it still has an occupant after the change, as
    // when two roles trade places. The target site is announced in either case.
    if (change.former >= 0 && sites.contains(change.former)) BroadcastSite(change.former);
    Data().SaveFlag();
    BroadcastSite(site);
    SetCharacterBattleSiteProperty();
    FriendManager::Instance().RefreshFriendBuff();
    if (sites.size() == 3) GuideManager::Instance().SaveGuide(GuideThreeRolesPlaced);
    return true;
}

void CharacterManager::RefreshRoleList() {
    UnlockedList.clear();
    LockedList.clear();
    for (const RoleTypeConfig* type : RoleTypeConfig::ConfigList()) {
        // An owned role is listed even if its type is inactive; an inactive type that is not owned
        // appears in neither list.
        if (IsUnlockRole(type->ID)) UnlockedList.push_back(type->ID);
        else if (type->IsActive >= 1) LockedList.push_back(type->ID);
    }
    LineUpRules::SortRoles(UnlockedList, RoleToSite);
    auto quality = [this](int id) {
        const PlayerCharacterConfig* c = GetRoleConfig(id, -1);
        return c ? c->Quality : 0;
    };
    auto sort = [](int id) {
        RoleTypeConfig* const* t = RoleTypeConfig::ConfigDic().TryGet(id);
        return t ? (*t)->Sort : 0;
    };
    // Roles with enough fragments come first, best quality leading; the rest follow from lowest
    // quality up, and `Sort` breaks ties. With A (ready, quality 3), B (ready, 4), C (short, 3)
    // and D (short, 4), the order is B, A, C, D.
    std::sort(LockedList.begin(), LockedList.end(), [&](int a, int b) {
        const bool fa = IsCanUnlockRole(a), fb = IsCanUnlockRole(b);
        if (fa != fb) return fa;
        if (quality(a) != quality(b)) return fa ? quality(a) > quality(b) : quality(a) < quality(b);
        return sort(a) < sort(b);
    });
}

int CharacterManager::FirstLockAndNoFragRoleID() {
    // Refreshed first because fragment counts may have changed since the last sort. Roles short of
    // fragments are sorted by rising quality, so the first match is the one of lowest quality.
    RefreshRoleList();
    for (int id : LockedList) {
        const PlayerCharacterConfig* config = GetRoleConfig(id, -1);
        if (config && config->IsSellFrag >= 1 && !OpenFuncManager::Instance().IsFuncOpen(config->FuncOpenOld) &&
            FragCount(*config) < config->UnlockFrag)
            return id;
    }
    return -1;
}

bool CharacterManager::IsOneRoleRed(int roleId) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return false;
    // A locked role needs only its unlock fragments; an owned one needs both the fragments and the
    // coins for its next level.
    if (!IsUnlockRole(roleId)) return FragCount(*config) >= config->UnlockFrag;
    return FragCount(*config) >= UpgradeNeedFrag(roleId) && ItemManager::Instance().Coin() >= UpgradeNeedCoin(roleId);
}

bool CharacterManager::RedAllRole() {
    return std::any_of(m_RoleInfoList.begin(), m_RoleInfoList.end(),
                       [this](const RoleInfo* info) { return IsOneRoleRed(info->roleId); });
}

bool CharacterManager::RedRole() { return TrapManager::Instance().RedTrapPoint() || RedAllRole(); }

std::string CharacterManager::GetPlayerCharacterPrefabPath(int roleId, bool isUI, bool isCU, bool isChangeWithEquip,
                                                           const RoleInfo* info) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return {};
    std::string path = config->Prefab;
    // The UI variant wins if both flags are set. The equipment suffix comes last, so a prefab
    // "Hero" asked for as UI with its first equipment entry open becomes "Heroui_Equipment".
    if (isUI) path += "ui";
    else if (isCU) path += "CU";
    if (HasEquipmentConfig(roleId) && isChangeWithEquip &&
        IsCharacterEquipmentEntryUnlock(info ? info : GetRoleInfo(roleId), 0))
        path += "_Equipment";
    return path;
}

std::string CharacterManager::GetPlayerCharacterIconPath(int roleId, bool isChangeWithEquip, const RoleInfo* info) {
    const PlayerCharacterConfig* config = GetRoleConfig(roleId, -1);
    if (!config) return {};
    std::string path = config->Icon;
    // A passed record, such as a battle copy, decides whether the first entry is open; without one
    // the owned record does, and a role not owned keeps the plain icon.
    if (HasEquipmentConfig(roleId) && isChangeWithEquip &&
        IsCharacterEquipmentEntryUnlock(info ? info : GetRoleInfo(roleId), 0))
        path += "_Equipment";
    return path;
}

bool CharacterManager::UnlockEnemy(int enemyType) {
    auto& list = Data().UnlockEnemyList;
    // A repeat neither adds a duplicate nor marks the save.
    if (std::find(list.begin(), list.end(), enemyType) != list.end()) return false;
    list.push_back(enemyType);
    Data().SaveFlag();
    return true;
}

}  // namespace NuvoFramework::Persistent

HD_SINGLETON_INSTANTIATE(NuvoFramework::Persistent::CharacterManager);
