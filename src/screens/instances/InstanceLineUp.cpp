/*
 * Draws the hub's seats and its spare-role list, and turns taps on them into calls on the manager.
 * The manager holds all the line-up state: a tap on a spare role changes only the manager's
 * selection, a tap on a seat passes that selection on as a seating, and the redraws read the
 * result back from the manager. Bind must come first, then Awake; each show calls Reset and
 * Subscribe, and Unsubscribe ends the redraws. The bodies are templates kept in this source, so
 * the instantiations at the end decide which modes can link against them.
 */
#include "screens/instances/InstanceLineUp.h"

#include <vector>

#include "config/PlayerCharacterConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "data/community/HouseManager.h"
#include "data/progression/CharFragInstanceManager.h"
#include "data/progression/MinerManager.h"
#include "framework/Formula.h"
#include "screens/instances/ElementCharFragInstanceOffLineRole.h"
#include "screens/instances/ElementCharFragInstanceOnlineRole.h"
#include "screens/instances/InstanceRoleLook.h"
#include "screens/instances/miner/ElementMinerMainOffLineRole.h"
#include "screens/instances/miner/ElementMinerMainOnlineRole.h"
#include "ui/widgets/ExComParts.h"
#include "ui/SpriteAtlasHelper.h"

namespace {

constexpr int LangRoleLevel = 106;
constexpr int LangFloorUnlock = 511076;
// Added to a role's LocateTP to get the language id of its type: type 3 reads text 4103 and takes
// the sprite whose name ends in 3.
constexpr int LangTypeBase = 4100;
constexpr const char* SeatedSprite = "YSZ";
constexpr const char* TypeSpritePrefix = "LoadImage/HeroIcon/Imag_CharAttr";

}  // namespace

// Carries on past a missing seat, so the other seats still work when the result is false. A
// missing seat stays null in `seats`, which RefreshRoleOnline skips.
template <class Manager, class Seat, class Spare>
bool InstanceLineUp<Manager, Seat, Spare>::Bind(engine::Transform* root, const std::string& seatName) {
    bool whole = rolePanel.Bind(root);
    for (int i = 0; i < SeatCount; ++i) {
        // The node name ends in the seat number, so six seats run from "(0)" to "(5)".
        engine::UiRect* seat = ExComParts::ChildRect(
            root, "_Role/Image_SubRoleBG/_RoleOnline/Content/" + seatName + "(" + std::to_string(i) + ")");
        auto& cell = seats[static_cast<std::size_t>(i)];
        cell = seat ? std::make_unique<Seat>(seat) : nullptr;
        whole = whole && cell && cell->Whole();
    }
    roleOffline = ExComParts::Child<RondixVerticalRect>(root, "_Role/Image_SubRoleBG/_RoleOffline");
    return whole && roleOffline;
}

// Adds listeners without removing earlier ones, so call it once, after Bind has filled the panel
// and the list. The callbacks hold `this`, so the line-up has to stay at its address while the
// buttons and the list can still call them.
template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::Awake() {
    if (auto& b = rolePanel.button_OfflineReturn) b->onClick().AddListener([this] { OpenRoleArray(false, true); });
    // The panel's state is read at the moment of the tap, so this one button both opens and closes
    // it.
    if (auto& b = rolePanel.button_Switch)
        b->onClick().AddListener([this] { OpenRoleArray(!rolePanel.m_isOpenRoleArray, true); });
    rolePanel.Awake();
    if (roleOffline && roleOffline->templateSource)
        roleOffline->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<Spare>();
            // The callback's parameter is the charfrag cell type that the modes share; the cast
            // holds because the cell it is set on was made as a Spare just above.
            cell->refreshItem = [this](int row, ElementCharFragInstanceOffLineRole* c) {
                OnRefreshRoleOfflineItem(row, static_cast<Spare*>(c));
            };
            return cell;
        };
}

// Draws only the seats; the spare list waits for the panel to open. Closing comes last and also
// drops a selection left from the previous show.
template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::Reset() {
    RefreshRoleOnline();
    rolePanel.Reset();
    OpenRoleArray(false, false);
}

// Both handlers listen to the same message, since seating a role changes a seat and also the
// online mark in the spare list. Pair it with Unsubscribe, given the same `seatMessage`.
template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::Subscribe(int seatMessage) {
    MsgManager::Instance().Register(seatMessage, onlineHandler);
    MsgManager::Instance().Register(seatMessage, offlineHandler);
    Manager& manager = Manager::Instance();
    manager.OnSelectRoleChanged.Add(this, &InstanceLineUp::RefreshRoleOnline);
    manager.OnSelectRoleChanged.Add(this, &InstanceLineUp::RefreshRoleOffline);
}

template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::Unsubscribe(int seatMessage) {
    MsgManager::Instance().UnRegister(seatMessage, onlineHandler);
    MsgManager::Instance().UnRegister(seatMessage, offlineHandler);
    // The manager may already be gone when the hub closes, and its selection event with it, so
    // there is nothing left to remove.
    if (!Manager::HasInstance()) return;
    Manager& manager = Manager::Instance();
    manager.OnSelectRoleChanged.Remove(this, &InstanceLineUp::RefreshRoleOnline);
    manager.OnSelectRoleChanged.Remove(this, &InstanceLineUp::RefreshRoleOffline);
}

// The refresh on opening is needed because Reset leaves the list alone. The selection is cleared
// on closing too, so a role picked earlier can't be seated by a later tap on a seat.
template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::OpenRoleArray(bool isOpen, bool playAnimation) {
    rolePanel.Open(isOpen, playAnimation);
    if (isOpen) RefreshRoleOffline();
    Manager::Instance().SetCurSelectRoleID(-1);
}

template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::OpenRoleArray() {
    if (!rolePanel.m_isOpenRoleArray) OpenRoleArray(true, true);
}

// Can run any number of times: everything a seat shows is worked out again from the house and the
// manager.
template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::RefreshRoleOnline() {
    HouseManager& house = HouseManager::Instance();
    Manager& manager = Manager::Instance();
    for (int i = 0; i < SeatCount; ++i) {
        Seat* seat = seats[static_cast<std::size_t>(i)].get();
        if (!seat) continue;
        const bool unlocked = house.IsUnlockFloor(i);
        ExComParts::Show(seat->lock, !unlocked);
        ExComParts::Show(seat->unlock, unlocked);
        if (!unlocked) {
            // The house may list fewer levels than there are seats. With four levels listed,
            // locked seats 4 and 5 hide their condition text instead of reading past the end.
            const bool known = i < static_cast<int>(house.FloorUnlockLevels.size());
            ExComParts::Show(seat->text_Condition, known);
            if (known && seat->text_Condition)
                seat->text_Condition->SetText(
                    Formula::FormatLanguage(LangFloorUnlock, house.FloorUnlockLevels[static_cast<std::size_t>(i)]));
            // A locked seat shows neither role nor empty mark and gets no tap listener in this
            // pass.
            continue;
        }
        // -1 stands for an empty seat, as it does for no selection.
        const int roleId = manager.GetRoleIdBySite(i);
        ExComParts::Show(seat->roleInfo, roleId != -1);
        ExComParts::Show(seat->empty, roleId == -1);
        if (roleId != -1) {
            InstanceRoleLook::TintQuality(roleId, seat->roleInfo.get(), seat->image_RankBGW.get());
            InstanceRoleLook::Portrait(roleId, seat->image_HeroIcon.get());
            InstanceRoleLook::Power(roleId, seat->text_Power.get());
            if (seat->text_Lv)
                seat->text_Lv->SetText(
                    Formula::FormatLanguage(LangRoleLevel, CharacterManager::Instance().GetLevelByRoleID(roleId)));
        }
        if (seat->unlock) {
            // The seat is redrawn many times, and without this each redraw would add a listener,
            // so one tap would run OnClickSeat several times. It also means that other code can't
            // keep a listener of its own on this button.
            seat->unlock->onClick().RemoveAllListeners();
            seat->unlock->onClick().AddListener([this, i] { OnClickSeat(i); });
        }
    }
}

// With role 1001 selected, a tap on seat 2 sets the selection to -1 and then calls
// SetRoleInfoSite(2, 1001). The role is held in `selected` because the manager has forgotten it by
// then.
template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::OnClickSeat(int site) {
    Manager& manager = Manager::Instance();
    const int selected = manager.CurSelectRoleID();
    if (selected == -1) {
        OpenRoleArray();
        return;
    }
    manager.SetCurSelectRoleID(-1);
    manager.SetRoleInfoSite(site, selected);
}

template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::RefreshRoleOffline() {
    if (!roleOffline) return;
    // Only the length is compared. A list of equal length with other roles in it still comes out
    // right, because each cell looks up its row again when it is drawn.
    const int count = static_cast<int>(Manager::Instance().UnlockedList().size());
    if (roleOffline->totalCount == count) {
        roleOffline->RefreshCells();
        return;
    }
    InstanceHubParts::Refill(roleOffline.get(), count);
}

// Fills a list cell from the row it now stands for. Cells are reused, so every part is set again,
// including the marks that may have to disappear.
template <class Manager, class Seat, class Spare>
void InstanceLineUp<Manager, Seat, Spare>::OnRefreshRoleOfflineItem(int row, Spare* cell) {
    Manager& manager = Manager::Instance();
    const std::vector<int>& list = manager.UnlockedList();
    // Also guards against a row that the list view still asks for after the manager's list became
    // shorter.
    if (!cell || row < 0 || row >= static_cast<int>(list.size())) return;
    const int roleId = list[static_cast<std::size_t>(row)];
    if (engine::Transform* t = cell->linkedTrans()) t->gameObject()->SetName(std::to_string(row));
    InstanceRoleLook::TintQuality(roleId, cell->img_RankW.get(), cell->img_RankL.get());
    InstanceRoleLook::Portrait(roleId, cell->img_IconRole.get());
    InstanceRoleLook::Power(roleId, cell->text_Power.get());
    IconSprites::SetByLang(cell->img_IconOnline.get(), SeatedSprite);
    ExComParts::Show(cell->img_IconOnline, manager.IsOnline(roleId));
    ExComParts::Show(cell->select, roleId == manager.CurSelectRoleID());
    const PlayerCharacterConfig* role = CharacterManager::Instance().GetRoleConfig(roleId);
    // A role without a config falls back to type 0, which gives text 4100 and the sprite ending in
    // 0.
    const int type = role ? role->LocateTP : 0;
    if (cell->img_Type)
        cell->img_Type->SetSprite(SpriteAtlasHelper::Instance().GetSprite(TypeSpritePrefix + std::to_string(type)));
    if (cell->text_Type) cell->text_Type->SetText(Formula::GetLanguage(type + LangTypeBase));
    if (cell->button) {
        cell->button->onClick().RemoveAllListeners();
        // Holds the role id and not the row, so the tap still means the role on display if the
        // list order changes before the next redraw. Tapping the selected role again sets -1 and
        // so deselects it.
        cell->button->onClick().AddListener([roleId] {
            Manager& m = Manager::Instance();
            m.SetCurSelectRoleID(m.CurSelectRoleID() == roleId ? -1 : roleId);
        });
    }
}

// Each trio of manager, seat and spare cell used by a hub needs a line here, or its calls fail to
// link.
template class InstanceLineUp<CharFragInstanceManager, ElementCharFragInstanceOnlineRole,
                              ElementCharFragInstanceOffLineRole>;
template class InstanceLineUp<MinerManager, ElementMinerMainOnlineRole, ElementMinerMainOffLineRole>;
