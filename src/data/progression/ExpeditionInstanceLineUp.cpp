// The expedition's line-up: seats, stamina, hired roles, power and bonds.
#include <algorithm>
#include <cstdlib>
#include <limits>

#include "config/ExpeditionInstanceLevelConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/CommonData.h"
#include "data/roles/LineUpRules.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"

namespace NuvoFramework::Persistent {

namespace {

// The message carries only the site, so a handler has to ask GetRoleIdBySite who sits there now,
// with -1 meaning empty.
void BroadcastSite(int site) {
    MsgArgs args(MsgArgs::Array{site});
    MsgManager::Instance().Broadcast(BattleMsg::ChangeExpeditionInstanceBattleRole, &args);
}

// Narrows by clamping instead of wrapping: 3,000,000,000 becomes 2,147,483,647 and does not turn
// negative.
int ToInt(std::int64_t value) {
    return static_cast<int>(std::clamp<std::int64_t>(value, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

}  // namespace

// Returns -1 for an empty site. Hired roles also have negative ids, so test against -1 and not for
// a value below zero.
int ExpeditionInstanceManager::GetRoleIdBySite(int site) {
    const auto& seats = Data().BattleRoleDic;
    const auto found = seats.find(site);
    return found == seats.end() ? -1 : found->second;
}

// Seats a role and brings everything derived from the seats up to date before anyone is told. The
// bonds and the sort both read RoleToSite, so they come after the seat change, and the broadcasts
// come last so that handlers see the finished state. Returns false, with nothing saved or sent,
// when the role already sits there.
bool ExpeditionInstanceManager::SetRoleInfoSite(int site, int roleId) {
    ExpeditionInstanceLocalData& data = Data();
    const LineUpRules::SeatChange change =
        LineUpRules::Seat(data.BattleRoleDic, RoleToSite, site, roleId, LineUpRules::SeatIds::OwnedAndHired);
    if (!change.changed) return false;
    data.SaveFlag();
    RefreshFriendBuff();
    if (_UnlockedList) LineUpRules::SortRoles(*_UnlockedList, RoleToSite, [this](int id) { return CountPower(id); });
    // A former site exists only if the role was already seated. Moving role 12 from site 0 to site
    // 1 reports 0 and then 1; a role from the list reports just its new site.
    if (change.former >= 0) BroadcastSite(change.former);
    BroadcastSite(site);
    return true;
}

void ExpeditionInstanceManager::AddRolePhysical(int roleId, int num) {
    // The lower bound of 0 keeps the clamp below valid, since std::clamp needs its minimum not to
    // exceed its maximum.
    const int max = std::max(0, CommonData::Current().ExpeditionRolePhysicalMax);
    // Widened so that no amount wraps around the clamp.
    const auto value = static_cast<int>(
        std::clamp<std::int64_t>(static_cast<std::int64_t>(GetRolePhysical(roleId)) + num, 0, max));
    auto& stamina = Data().RolePhysicalDic;
    // A full role has no entry, because GetRolePhysical reads a missing one as the maximum. With a
    // maximum of 100, 70 + 50 is clamped to 100 and the entry disappears, while 100 - 30 is stored
    // as 70.
    stamina.erase(roleId);
    if (value != max) stamina[roleId] = value;
    Data().SaveFlag();
    OnPhysicalDataChanged();
}

void ExpeditionInstanceManager::AddRolePhysical(int num) {
    // A handler may reseat roles; the seats as they stood when the change began are changed.
    const std::map<int, int> seats = Data().BattleRoleDic;
    // Goes through the single-role overload, so the change event fires once per seated role.
    for (const auto& [site, roleId] : seats) AddRolePhysical(roleId, num);
}

// Lists seated roles strictly below the threshold, in site order; a role exactly on it is left
// out.
std::vector<int> ExpeditionInstanceManager::DoctorPhysicalNotEnouchRoleList() {
    const int threshold = CommonData::Current().ExpeditionDoctorPhysicalRecoveryThreshold;
    std::vector<int> tired;
    for (const auto& [site, roleId] : Data().BattleRoleDic)
        if (GetRolePhysical(roleId) < threshold) tired.push_back(roleId);
    return tired;
}

// A levelId of -1 means the row after the current point, capped at the last row of the map. With
// five rows, "0_0" gives row 1, and "4_0" gives min(5, 4) = 4.
std::vector<int> ExpeditionInstanceManager::GetBattlePhysicalNotEnouchRoleList(int levelId) {
    if (levelId == -1) {
        const int rows = Map_ ? static_cast<int>(Map_->PointList().size()) : 0;
        int row = -1, colum = -1;
        ExpeditionMapPoint::SplitKey(GetCurProPointKey(), row, colum);
        levelId = std::min(row + 1, rows - 1);
    }
    // The row the battle of that map row is generated with, so the warning and the cost agree.
    const ExpeditionInstanceLevelConfig* config = ExpeditionInstanceLevelConfig::RowForLayer(levelId);
    if (!config) return {};
    std::vector<int> tired;
    for (const auto& [site, roleId] : Data().BattleRoleDic)
        if (GetRolePhysical(roleId) < config->PhysicalSub) tired.push_back(roleId);
    return tired;
}

void ExpeditionInstanceManager::AddPostStationRole(int roleId, std::int64_t attack) {
    if (roleId >= 0) {
        // An owned id here would count the role twice in the list and give it a fixed attack.
        Log::ErrorF("ExpeditionInstanceManager: a hired role needs a negative id, not {0}", roleId);
        return;
    }
    auto& hired = Data().PostStationRoleDic;
    // A second hire of the same id returns before the flag and the attack are touched, so the
    // first attack stays.
    if (hired.contains(roleId)) return;
    HasNewPostStationRole = true;
    hired[roleId] = attack;
    Data().SaveFlag();
}

std::int64_t ExpeditionInstanceManager::GetPostStationRoleAttack(int roleId) {
    const auto& hired = Data().PostStationRoleDic;
    auto found = hired.find(roleId);
    return found == hired.end() ? 0 : found->second;
}

// The sign of the id decides the source: a hired role has the fixed attack stored at hiring, an
// owned one has its attack computed by the character manager.
std::int64_t ExpeditionInstanceManager::CountAttack(int roleId) {
    if (roleId < 0) return GetPostStationRoleAttack(roleId);
    return CharacterManager::Instance().CountAttack(roleId);
}

int ExpeditionInstanceManager::CountPower(int roleId) {
    return CountPower(roleId, CountAttack(roleId));
}

// A hired copy -1001 is rated with the data of role 1001, hence the absolute value; only the
// attack passed in tells the two apart.
int ExpeditionInstanceManager::CountPower(int roleId, std::int64_t attack) {
    return ToInt(CharacterManager::Instance().CountPower(std::abs(roleId), attack));
}

int ExpeditionInstanceManager::BattlePowerAll() {
    // Summed in 64 bits, since several powers near the int limit would overflow before the clamp.
    std::int64_t sum = 0;
    for (const auto& [site, roleId] : Data().BattleRoleDic) sum += CountPower(roleId);
    return ToInt(sum);
}

// Returns owned and hired roles in line-up order from a cache. The cache is taken as current while
// its size equals the two counts added, so a change that keeps the total needs an explicit reset,
// as RefreshNewInstance does. The returned reference is good only until the cache is rebuilt or
// reset, so don't hold on to it.
const std::vector<int>& ExpeditionInstanceManager::UnlockedList() {
    const std::vector<int>& owned = CharacterManager::Instance().UnlockedList;
    const auto& hired = Data().PostStationRoleDic;
    if (_UnlockedList && _UnlockedList->size() == owned.size() + hired.size()) return *_UnlockedList;
    std::vector<int> roles = owned;
    for (const auto& [roleId, attack] : hired) roles.push_back(roleId);
    LineUpRules::SortRoles(roles, RoleToSite, [this](int id) { return CountPower(id); });
    _UnlockedList = std::move(roles);
    return *_UnlockedList;
}

// Works from RoleToSite, so that map must already match the seats when this is called.
void ExpeditionInstanceManager::RefreshFriendBuff() {
    LineUpRules::RefreshFriends(RoleToSite, curFriendDic, &waitFriendDic, true);
}

}  // namespace NuvoFramework::Persistent
