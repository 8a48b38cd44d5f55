/*
 * Switches the page between the line-up layout and the placing layout, and redraws sites, bonds,
 * role list and power from the managers' state. OnShow seeds the bond snapshot, draws the line-up
 * and subscribes to four messages, which then lead to OnSwitchPanel or to a narrower redraw. The
 * two bond maps are refreshed together, and a slot index runs through the effective map first and
 * the waiting map after it, both when drawing and when a slot is pressed. Listen keeps a record of
 * its registrations so that OnClose or the destructor can undo them.
 */
#include "screens/roles/UIHouseRoleArray.h"

#include <algorithm>

#include "config/BattleBuffConfig.h"
#include "config/FriendConfig.h"
#include "data/items/ItemManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/roles/CharacterManager.h"
#include "data/roles/FriendManager.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "screens/roles/RoleScreenParts.h"
#include "ui/AnimationManager.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/UIManager.h"
#include "ui/listview/RondixTemplateSource.h"
#include "ui/listview/RondixVerticalRect.h"
#include "ui/popups/UIHud.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;

namespace {
constexpr const char* Owner = "UIHouseRoleArray";

// Returns a pointer into the config row's own string, so it is valid only as long as that row. A
// missing bond or buff gives an empty string, not null.
const char* BondIcon(int bondId) {
    const FriendConfig* bond = FriendConfig::GetConfigByID(bondId);
    const BattleBuffConfig* buff = bond ? BattleBuffConfig::GetConfigByID(bond->BuffID) : nullptr;
    return buff ? buff->Icon.c_str() : "";
}

/// The `n`-th entry of a bond map in its order.
std::pair<int, int> Nth(const std::map<int, int>& bonds, std::size_t n) {
    // Requires n < bonds.size(), since dereferencing the end iterator is undefined; callers
    // compare the index with the map sizes first. The order is ascending by bond id: for {20001:
    // 1, 20002: 2}, n = 1 gives bond 20002 at level 2.
    auto it = bonds.begin();
    std::advance(it, static_cast<std::ptrdiff_t>(n));
    return *it;
}
}  // namespace

void UIHouseRoleArray::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIHouseRoleArray::FindMember() {
    SetUIType();
    engine::UiRect* root = RootAniTrans();
    const std::string node = "_Node_HouseRoleArray/";
    recTrans_Top = ExComParts::ChildRect(root, node + "_Top");
    recTrans_Button_Mask = ExComParts::ChildRect(root, node + "_Button_Mask");
    recTrans_ArrayBtns = ExComParts::ChildRect(root, node + "_ArrayBtns");
    recTrans_RoleArrange = ExComParts::ChildRect(root, node + "_RoleArrange");
    recTrans_SelectRole = ExComParts::ChildRect(root, "_SelectRole");
    button_SelectReturn = Child<engine::Button>(root, "_SelectRole/_SelectReturn");
    // The preview card is optional: without its node the pointer stays null, and OnSwitchPanel
    // tests for that.
    if (engine::UiRect* card = ExComParts::ChildRect(root, "_SelectRole/_SelectRoleInfo"))
        element_SelectRoleInfo = std::make_unique<ElementRole>(card);
    text_AllPower = Child<engine::Text>(root, "_Node_Power/Text_AllPower");
    for (int i = 0; i < SiteCount; ++i)
        exCom_AddRole[i] = ExComParts::Wrap<ExComAddRole>(root, node + "_ArrayBtns/_ExCom_AddRole (" + std::to_string(i) + ")");
    const std::string arrange = node + "_RoleArrange/";
    loop_RoleList = Child<RondixVerticalRect>(root, arrange + "Rondix Vertical Rect_List");
    const std::string friends = arrange + "_FriendInfo/";
    button_FriendInfo = Child<engine::Button>(root, friends + "Button_FriendInfo");
    exCom_FriendBuffInfo = ExComParts::Wrap<ExComFriendBuffInfo>(root, friends + "ExCom_FriendBuffInfo");
    for (int j = 0; j < BondSlots; ++j) {
        const std::string slot = friends + "_Button_FriendBuff (" + std::to_string(j) + ")";
        button_FriendBuff[j] = Child<engine::Button>(root, slot);
        image_FriendBuffIcon[j] = Child<engine::Image>(root, slot + "/Image_FriendBuffIcon");
        recTrans_FriendBuffEmpty[j] = ExComParts::ChildRect(root, slot + "/LC_500095");
    }
}

void UIHouseRoleArray::OnAwake() {
    SetIsAdaptAnchors(true);
    if (button_FriendInfo) button_FriendInfo->onClick().AddListener(this, &UIHouseRoleArray::OnClickFriendInfo);
    // The slot index is captured by value, so each button keeps its own number after the loop
    // ends.
    for (int j = 0; j < BondSlots; ++j)
        if (button_FriendBuff[j]) button_FriendBuff[j]->onClick().AddListener([this, j] { OnClickFriendBuff(j); });
    if (button_SelectReturn) button_SelectReturn->onClick().AddListener([this] { OnSwitchPanel(false); });
    if (loop_RoleList && loop_RoleList->templateSource)
        loop_RoleList->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementRole>(); };
}

void UIHouseRoleArray::OnShow(const ShowArgs&) {
    CharacterManager::Instance().RefreshRoleList();
    // Seeded with what is effective now, so the first bond refresh celebrates nothing.
    oldFriendList.clear();
    FriendManager& friends = FriendManager::Instance();
    friendEffectiveDic = friends.EffectiveFriendBuffDic();
    waitFriendDic = friends.SubFriendBuffDic();
    for (const auto& [bond, level] : friendEffectiveDic) oldFriendList.push_back(bond);
    // Must follow the seeding above: this call reaches SetRoleFriend, which compares the effective
    // bonds with oldFriendList and would treat each drawn one as new if the list were still empty.
    OnSwitchPanel(false);
    // Dropping earlier handlers first keeps a second show without a close in between from
    // registering each of them twice.
    Listen(false);
    Listen(true);
    UIHud::TryOpenScreen(HudPath, Owner);
    HudState::Send({HudAnchor::MiddleRight, true, ItemManager::COIN});
}

void UIHouseRoleArray::OnClose() {
    UIManager::Instance().Close(HudPath, false, true);
    Listen(false);
}

// The handlers are bound to `this`, so they have to be gone before the object is, even if OnClose
// never ran. After a normal close the record is empty and this does nothing.
UIHouseRoleArray::~UIHouseRoleArray() { Listen(false); }

void UIHouseRoleArray::Listen(bool on) {
    if (!on) {
        // The check avoids asking for the message manager when there is none, as can happen when a
        // page is destroyed late. The record is cleared either way.
        if (MsgManager::HasInstance())
            for (const auto& [msg, handler] : busHandlers_) MsgManager::Instance().UnRegister(msg, handler);
        busHandlers_.clear();
        return;
    }
    // Stores the very handler that was registered, because UnRegister needs it again to identify
    // the subscription.
    auto add = [this](int msg, MsgManager::Handler handler) {
        MsgManager::Instance().Register(msg, handler);
        busHandlers_.emplace_back(msg, handler);
    };
    add(BattleMsg::UI_StartPitchRole, MsgManager::MsgDelegate::Bind(this, &UIHouseRoleArray::OnClickToPitchRole));
    add(BattleMsg::UI_PitchRoleEnd, MsgManager::MsgDelegate::Bind(this, &UIHouseRoleArray::OnPitchRoleEnd));
    add(BattleMsg::CloseRoleChildUI, MsgManager::MsgDelegate::Bind(this, &UIHouseRoleArray::OnRefrshRoleList));
    add(BattleMsg::UI_RoleUpgrade, MsgManager::MsgDelegate::Bind(this, &UIHouseRoleArray::SetRoleBattle));
}

void UIHouseRoleArray::OnClickToPitchRole(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. A message
    // with no arguments, or whose first one is not an `int`, therefore leaves both the layout and
    // sSelectRole unchanged.
    const int* role = a ? std::any_cast<int>(a) : nullptr;
    if (!role) return;
    sSelectRole = *role;
    OnSwitchPanel(true);
}

void UIHouseRoleArray::OnSwitchPanel(bool placing) {
    CharacterManager& roles = CharacterManager::Instance();
    // Reset for both layouts and set again below only when placing, so after this method a
    // non-zero value means that a role is being placed. This also clears a selection left over
    // from an unfinished placing.
    roles.CurSelectRoleID = 0;
    ExComParts::Show(recTrans_Top, !placing);
    ExComParts::Show(recTrans_RoleArrange, !placing);
    ExComParts::Show(recTrans_Button_Mask, !placing);
    // The sites stay visible in both layouts, since they are what the player taps to place the
    // role.
    ExComParts::Show(recTrans_ArrayBtns, true);
    ExComParts::Show(recTrans_SelectRole, placing);
    if (!placing) {
        SetRoleBattle();
        SetRoleFriend();
        OnRefrshRoleList();
    } else {
        if (element_SelectRoleInfo) element_SelectRoleInfo->OnRefreshElement(roles.IsUnlockRole(sSelectRole), sSelectRole, false);
        roles.CurSelectRoleID = sSelectRole;
    }
    SetPower();
}

void UIHouseRoleArray::SetPower() {
    if (text_AllPower)
        text_AllPower->SetText(Formula::FormatNumber(static_cast<double>(MainLevelManager::Instance().BattlePowerAll())));
}

void UIHouseRoleArray::OnRefrshRoleList(MsgArgs*) {
    SetPower();
    CharacterManager& roles = CharacterManager::Instance();
    roles.RefreshRoleList();
    if (!loop_RoleList) return;
    const int rows = static_cast<int>(roles.UnlockedList.size() + roles.LockedList.size());
    // Only the total decides between refreshing the cells and refilling from index 0. If a role
    // moves from locked to unlocked, 2 + 4 rows become 3 + 3, still 6, so the existing cells are
    // refreshed and show the new order.
    if (loop_RoleList->totalCount == rows) {
        loop_RoleList->RefreshCells();
        return;
    }
    loop_RoleList->totalCount = rows;
    loop_RoleList->RefillCells(0);
}

void UIHouseRoleArray::SetRoleBattle(MsgArgs*) {
    for (int i = 0; i < SiteCount; ++i)
        if (exCom_AddRole[i]) exCom_AddRole[i]->SetExCom(i);
}

// Draws the bond slots from freshly fetched maps. With one effective and one waiting bond, slot 0
// shows its icon without the placeholder, slot 1 shows both icon and placeholder, and slot 2 shows
// only the placeholder and cannot be pressed.
void UIHouseRoleArray::SetRoleFriend() {
    FriendManager& friends = FriendManager::Instance();
    friendEffectiveDic = friends.EffectiveFriendBuffDic();
    waitFriendDic = friends.SubFriendBuffDic();
    const std::size_t effective = friendEffectiveDic.size();
    const std::size_t waiting = waitFriendDic.size();
    for (std::size_t j = 0; j < BondSlots; ++j) {
        engine::Image* icon = image_FriendBuffIcon[j].get();
        ExComParts::Show(image_FriendBuffIcon[j], j < effective + waiting);
        ExComParts::Show(recTrans_FriendBuffEmpty[j], j >= effective);
        engine::Button* slot = button_FriendBuff[j].get();
        if (j < effective) {
            const int bond = Nth(friendEffectiveDic, j).first;
            RoleScreenParts::SetIcon(icon, BondIcon(bond));
            CSExtention::SetGray(icon, true);
            // A bond absent from the previous snapshot has just become effective, so its slot
            // animation plays. The pop-up has the further condition that the bond manager still
            // counts the bond as new, so a bond that lapses and returns can animate without it.
            if (std::find(oldFriendList.begin(), oldFriendList.end(), bond) == oldFriendList.end()) {
                AnimationManager::Restart(DotAnims(), "activeFriend" + std::to_string(j));
                if (friends.IsNewFriend(bond)) UIHud::TryOpenScreen(NewFriendPath, Owner, {bond});
            }
        } else if (j < effective + waiting) {
            // Waiting bonds continue after the effective ones, so the offset is removed: with one
            // effective bond, slot 2 shows waiting entry 1.
            RoleScreenParts::SetIcon(icon, BondIcon(Nth(waitFriendDic, j - effective).first));
            CSExtention::SetGray(icon, false);
        }
        if (slot) slot->SetInteractable(j < effective + waiting);
    }
    // Replaced only after the loop, which still needs the previous snapshot for its comparison.
    oldFriendList.clear();
    for (const auto& [bond, level] : friendEffectiveDic) oldFriendList.push_back(bond);
}

void UIHouseRoleArray::OnClickFriendBuff(int slot) {
    const auto j = static_cast<std::size_t>(slot);
    const std::size_t effective = friendEffectiveDic.size();
    if (!exCom_FriendBuffInfo || j >= effective + waitFriendDic.size()) return;
    // Uses the same index rule and the same stored maps as the last drawing, so the tooltip
    // matches the icon on the slot even if the manager's state has moved on since. The guard above
    // keeps both Nth calls within range.
    const auto [bond, level] = j < effective ? Nth(friendEffectiveDic, j) : Nth(waitFriendDic, j - effective);
    engine::UiRect* tip = exCom_FriendBuffInfo->recTrans.get();
    auto* slotRect = button_FriendBuff[j] ? dynamic_cast<engine::UiRect*>(button_FriendBuff[j]->transform()) : nullptr;
    // Only x follows the pressed slot; the tooltip keeps its own height. If either rect is
    // missing, the tooltip is still filled, just not moved.
    if (tip && slotRect) tip->SetAnchorPosition({slotRect->anchorPosition().x, tip->anchorPosition().y});
    exCom_FriendBuffInfo->SetExCom(bond, level);
}

void UIHouseRoleArray::OnClickFriendInfo() { UIHud::TryOpenScreen(FriendInfoPath, Owner); }
