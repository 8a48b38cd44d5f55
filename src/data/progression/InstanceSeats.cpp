/*
 * Keeps the reverse map, the bonds and the sorted role list in step with the seats in a mode's
 * record. The record is the source: RebuildSeats derives the rest from it, and SetRoleInfoSite
 * changes both directions together.
 */
#include "data/progression/InstanceSeats.h"

#include "data/roles/CharacterManager.h"
#include "data/roles/LineUpRules.h"

namespace NuvoFramework::Persistent {

int InstanceSeats::GetRoleIdBySite(int site) {
    const std::map<int, int>& seats = SiteToRole();
    const auto it = seats.find(site);
    return it == seats.end() ? -1 : it->second;
}

bool InstanceSeats::SetRoleInfoSite(int site, int roleId) {
    const LineUpRules::SeatChange change = LineUpRules::Seat(SiteToRole(), RoleToSite, site, roleId);
    if (!change.changed) return false;
    // The bonds and the sorting read RoleToSite, so they follow the seating; the screens are told
    // last, when all of it agrees. A negative `former` means there is no second site to report.
    MarkSeats();
    RefreshFriendBuff();
    if (hasUnlockedList) LineUpRules::SortRoles(_UnlockedList, RoleToSite);
    if (change.former >= 0) SiteChanged(change.former);
    SiteChanged(site);
    return true;
}

const std::vector<int>& InstanceSeats::UnlockedList() {
    const auto& owned = CharacterManager::Instance().GetRoleInfoList();
    // Refills only when the number of owned roles differs; a seating re-sorts the kept list in
    // place.
    if (!hasUnlockedList || _UnlockedList.size() != owned.size()) {
        _UnlockedList.clear();
        for (const RoleInfo* info : owned) _UnlockedList.push_back(info->roleId);
        hasUnlockedList = true;
        LineUpRules::SortRoles(_UnlockedList, RoleToSite);
    }
    return _UnlockedList;
}

void InstanceSeats::RebuildSeats() {
    LineUpRules::RebuildReverse(SiteToRole(), RoleToSite);
    RefreshFriendBuff();
}

void InstanceSeats::RefreshFriendBuff() { LineUpRules::RefreshFriends(RoleToSite, curFriendDic, PartialFriends()); }

void InstanceSeats::ClearSeats() {
    RoleToSite.clear();
    curFriendDic.clear();
    if (std::map<int, int>* partial = PartialFriends()) partial->clear();
    _UnlockedList.clear();
    hasUnlockedList = false;
}

}  // namespace NuvoFramework::Persistent
