#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <vector>

/// The seating rules every line-up shares (the main formation and the instances' own):
/// a saved map site to role, its reverse role to site kept in memory, the friend bonds
/// of the seated roles and the order of the role list. The maps are passed per call, so
/// a record replaced whole never leaves a stale reference here. Main thread only.
namespace LineUpRules {

/// What a seating changed: nothing, or the role's former site (-1 when it sat nowhere).
struct SeatChange {
    bool changed = false;
    int former = -1;
};

/// Which ids are roles: owned ones only (positive), or also hired copies (the negative of
/// the role type they copy).
enum class SeatIds { Owned, OwnedAndHired };

/// Seats `roleId` on `site`; the role that sat there moves to `roleId`'s former site, so
/// two seated roles swap. False when `roleId` already sits there. An id that is no role
/// (0 or less among owned ids, 0 with hired ones) only empties the site; a site below 0
/// only takes the role off.
SeatChange Seat(std::map<int, int>& siteToRole, std::map<int, int>& roleToSite, int site, int roleId,
                SeatIds ids = SeatIds::Owned);

/// `roleToSite` becomes the reverse of `siteToRole`.
void RebuildReverse(const std::map<int, int>& siteToRole, std::map<int, int>& roleToSite);

/// The bonds (friend-group id to level-one buff level): all roles seated into `full`,
/// some into `partial` when given. An empty group counts as fully seated. While the
/// friend feature is closed nothing is touched and the result is false. With
/// `hiredCount` a seated hired copy stands for the role it copies.
bool RefreshFriends(const std::map<int, int>& roleToSite, std::map<int, int>& full, std::map<int, int>* partial,
                    bool hiredCount = false);

/// Seated roles first, then higher power, higher quality, lower role-type sort.
void SortRoles(std::vector<int>& roles, const std::map<int, int>& roleToSite);
/// The same order with the mode's own power; a hired copy (negative id) takes quality and
/// sort from the role type it copies.
void SortRoles(std::vector<int>& roles, const std::map<int, int>& roleToSite,
               const std::function<std::int64_t(int)>& power);

}  // namespace LineUpRules
