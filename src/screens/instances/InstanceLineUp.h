#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "framework/MsgManager.h"
#include "screens/instances/InstanceHubParts.h"
#include "ui/listview/RondixVerticalRect.h"

/// The line-up of a side mode's hub: six seats, seat i for house floor i once the house
/// opens it, and the sliding panel of every owned role to pick from. A tap on a spare role
/// selects or deselects it; a tap on a seat with a role selected seats it there. The
/// seats, the selection and their messages are `Manager`'s (`CurSelectRoleID`,
/// `SetRoleInfoSite`, `UnlockedList`, `OnSelectRoleChanged`); `Seat` and `Spare` are the
/// mode's seat and spare-role cells. Lives inside its hub; main thread only.
template <class Manager, class Seat, class Spare>
class InstanceLineUp {
public:
    static constexpr int SeatCount = 6;

    InstanceHubParts::RolePanel rolePanel;
    /// Seat i is line-up site i and house floor i.
    std::array<std::unique_ptr<Seat>, SeatCount> seats;
    engine::Ref<RondixVerticalRect> roleOffline;

    /// Binds "_Role" under the hub's animated root, with the seats named `seatName`
    /// followed by "(i)"; false when a node is missing.
    bool Bind(engine::Transform* root, const std::string& seatName);
    /// Binds the panel's buttons, gathers its tweens and gives the spare list its cells.
    void Awake();
    /// Every show: the seats drawn, the panel back in place and closed without its slide.
    void Reset();
    /// The redraws on `seatMessage` and on the manager's selection, from show to close.
    void Subscribe(int seatMessage);
    void Unsubscribe(int seatMessage);

    /// Opening or closing clears the selection; opening refreshes the list.
    void OpenRoleArray(bool isOpen, bool playAnimation);
    /// Opens the panel with its slide unless it is already open.
    void OpenRoleArray();
    void RefreshRoleOnline();
    /// Refreshes the visible cells in place, or rebuilds the list when the number of
    /// owned roles changed.
    void RefreshRoleOffline();
    void OnRefreshRoleOfflineItem(int row, Spare* cell);
    /// Seats the selected role at `site`; with none selected, opens the panel.
    void OnClickSeat(int site);

private:
    void OnOnlineRoleChangerd(MsgArgs*) { RefreshRoleOnline(); }
    void OnOfflineRoleChangerd(MsgArgs*) { RefreshRoleOffline(); }
    MsgManager::Handler onlineHandler = MsgManager::MsgDelegate::Bind(this, &InstanceLineUp::OnOnlineRoleChangerd);
    MsgManager::Handler offlineHandler = MsgManager::MsgDelegate::Bind(this, &InstanceLineUp::OnOfflineRoleChangerd);
};
