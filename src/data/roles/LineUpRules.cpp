/*
 * Implements seating, bond matching and role sorting on maps the caller owns. Seat updates the
 * site map and its reverse together, so both must agree when it is called; RebuildReverse restores
 * the reverse from the site map. Bond matching and sorting then read just the reverse map.
 */
#include "data/roles/LineUpRules.h"

#include <algorithm>
#include <cstdlib>
#include <cstdint>
#include <tuple>

#include "config/FriendConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/RoleTypeConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/FriendManager.h"
#include "data/account/OpenFuncManager.h"

namespace LineUpRules {

SeatChange Seat(std::map<int, int>& siteToRole, std::map<int, int>& roleToSite, int site, int roleId, SeatIds ids) {
    const auto isRole = [ids](int id) { return ids == SeatIds::OwnedAndHired ? id != 0 : id > 0; };
    const auto occupantIt = siteToRole.find(site);
    const bool occupied = occupantIt != siteToRole.end();
    const int occupant = occupied ? occupantIt->second : -1;
    if (roleId == occupant) return {};
    const auto formerIt = roleToSite.find(roleId);
    const int former = formerIt == roleToSite.end() ? -1 : formerIt->second;
    // Old entries go first and new ones are written after, or a swap would erase what it had just
    // stored. With 1001 on 2 and 1002 on 4, seating 1001 on 4 clears both, then writes 1002 to 2
    // and 1001 to 4, and returns former site 2.
    siteToRole.erase(site);
    siteToRole.erase(former);
    roleToSite.erase(roleId);
    if (occupied) roleToSite.erase(occupant);
    // Without a former site there is nowhere to move the occupant, so it leaves the line-up.
    if (former >= 0 && occupied && isRole(occupant)) {
        siteToRole[former] = occupant;
        roleToSite[occupant] = former;
    }
    if (site >= 0 && isRole(roleId)) {
        siteToRole[site] = roleId;
        roleToSite[roleId] = site;
    }
    return {true, former};
}

void RebuildReverse(const std::map<int, int>& siteToRole, std::map<int, int>& roleToSite) {
    roleToSite.clear();
    // Sites come in ascending order, so a role listed on two sites would keep the higher one.
    for (const auto& [site, role] : siteToRole) roleToSite[role] = site;
}

bool RefreshFriends(const std::map<int, int>& roleToSite, std::map<int, int>& full, std::map<int, int>* partial,
                    bool hiredCount) {
    if (!OpenFuncManager::Instance().IsFuncOpen(FriendManager::OpenFuncID)) return false;
    full.clear();
    if (partial) partial->clear();
    FriendManager& friends = FriendManager::Instance();
    // With hiredCount, a seated -1001 counts as role 1001.
    const auto present = [&](int role) { return roleToSite.contains(role) || (hiredCount && roleToSite.contains(-role)); };
    for (const FriendConfig* bond : FriendConfig::ConfigList()) {
        const auto seated = std::count_if(bond->Friends.begin(), bond->Friends.end(), present);
        if (seated == static_cast<long>(bond->Friends.size())) full[bond->ID] = friends.LevelOneBuff(bond->ID);
        else if (seated > 0 && partial) (*partial)[bond->ID] = friends.LevelOneBuff(bond->ID);
    }
    return true;
}

void SortRoles(std::vector<int>& roles, const std::map<int, int>& roleToSite) {
    CharacterManager& characters = CharacterManager::Instance();
    SortRoles(roles, roleToSite, [&characters](int id) { return characters.CountPower(id); });
}

void SortRoles(std::vector<int>& roles, const std::map<int, int>& roleToSite,
               const std::function<std::int64_t(int)>& power) {
    CharacterManager& characters = CharacterManager::Instance();
    // Power walks the role's whole record: read each key once, not per comparison.
    struct Key {
        bool seated;
        std::int64_t power;
        int quality;
        int sort;
    };
    std::map<int, Key> keys;
    for (int id : roles) {
        // A hired copy reads the rows of the role type it copies.
        const int type = std::abs(id);
        const PlayerCharacterConfig* config = characters.GetRoleConfig(type, -1);
        RoleTypeConfig* const* row = RoleTypeConfig::ConfigDic().TryGet(type);
        // A missing row counts as 0, so the role still gets a place in the order.
        keys[id] = {roleToSite.contains(id), power(id), config ? config->Quality : 0, row ? (*row)->Sort : 0};
    }
    std::sort(roles.begin(), roles.end(), [&keys](int a, int b) {
        const Key& x = keys[a];
        const Key& y = keys[b];
        // Negated values put the larger first, and !seated puts seated roles ahead: a seated role
        // of power 10 precedes an unseated one of 500. std::sort leaves full ties in no fixed
        // order.
        return std::tuple(!x.seated, -x.power, -x.quality, x.sort) < std::tuple(!y.seated, -y.power, -y.quality, y.sort);
    });
}

}  // namespace LineUpRules
