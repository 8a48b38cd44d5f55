#pragma once
#include <map>
#include <vector>

namespace NuvoFramework::Persistent {

/// The line-up of an instance mode with a plain formation of its own: its record's seats
/// (site 0 to 5 to role id), their reverse, the bonds of the seated roles and the list of
/// owned roles in line-up order. The mode says where its record keeps the seats, what a
/// seating tells the screens and whether it keeps the partly seated bonds. Main thread only.
class InstanceSeats {
public:
    virtual ~InstanceSeats() = default;

    /// Role id to site: the reverse of the record's seats.
    std::map<int, int> RoleToSite;
    /// The bonds (friend-group id to buff level) whose roles are all seated.
    std::map<int, int> curFriendDic;

    /// -1 for an empty site.
    int GetRoleIdBySite(int site);
    bool IsOnline(int roleId) const { return RoleToSite.contains(roleId); }
    /// Seats a role, swapping with the role on that site; false when it already sits there.
    bool SetRoleInfoSite(int site, int roleId);
    /// The owned roles, seated first, then by power, quality and type order.
    const std::vector<int>& UnlockedList();
    const std::map<int, int>& EffectiveFriendBuffDic() const { return curFriendDic; }

protected:
    /// The record's seats, site to role; the record may be replaced whole, so it is asked
    /// for at every use.
    virtual std::map<int, int>& SiteToRole() = 0;
    /// Marks the record that holds the seats for saving.
    virtual void MarkSeats() = 0;
    /// A seating changed what sits on `site`.
    virtual void SiteChanged(int site) = 0;
    /// Where the partly seated bonds go; null for a mode that keeps none.
    virtual std::map<int, int>* PartialFriends() { return nullptr; }

    /// The reverse and the bonds from the record's seats.
    void RebuildSeats();
    void RefreshFriendBuff();
    /// The memory state goes; the record's seats stay.
    void ClearSeats();

private:
    std::vector<int> _UnlockedList;
    bool hasUnlockedList = false;
};

/// The seats of a mode whose record (`TManager::Data()`) keeps them in `BattleRoleDic`.
template <class TManager>
class InstanceRecordSeats : public InstanceSeats {
protected:
    std::map<int, int>& SiteToRole() override { return static_cast<TManager&>(*this).Data().BattleRoleDic; }
    void MarkSeats() override { static_cast<TManager&>(*this).Data().SaveFlag(); }
};

}  // namespace NuvoFramework::Persistent
