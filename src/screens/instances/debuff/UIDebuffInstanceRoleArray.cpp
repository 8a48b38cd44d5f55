/*
 * Shows and edits the line-up that DebuffInstanceManager holds. A tap on a role cell stores its id
 * as the manager's CurSelectRoleID, and a tap on a seat hands that id to SetRoleInfoSite. While
 * the screen is shown, a ChangeDebuffInstanceBattleRole message runs Refresh, which reads the role
 * list, power and bonds from the manager again. The start button closes the screen and installs a
 * battle for the first level not yet won.
 */
#include "screens/instances/debuff/UIDebuffInstanceRoleArray.h"

#include <iterator>

#include "battle/SGameManager.h"
#include "battle/level/BattleLevelData.h"
#include "config/BattleBuffConfig.h"
#include "config/FriendConfig.h"
#include "config/PlayerCharacterConfig.h"
#include "config/PlayerQualityConfig.h"
#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "data/progression/DebuffInstanceManager.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "screens/instances/InstanceHubParts.h"
#include "screens/instances/InstanceRoleLook.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/RankVfx.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;
using ExComParts::Child;
using ExComParts::ChildRect;

namespace {

DebuffInstanceManager& Instance() {
    return DebuffInstanceManager::Instance();
}

// Language text that is filled with the role's level.
constexpr int LangRoleLevel = 106;
constexpr const char* SeatedSprite = "YSZ";
// Completed with the role's LocateTP, so a value of 2 gives a name ending in "CharAttr2".
constexpr const char* TypeSpritePrefix = "LoadImage/HeroIcon/Imag_CharAttr";

}  // namespace

// Binds the widgets by their paths in the prefab, so renaming a node there breaks the lookup here.
// The rest of the screen tests these members before using them, which lets it run with a widget
// missing.
void UIDebuffInstanceRoleArray::FindMember() {
    InstanceHubParts::SetPopUpType(*this);
    engine::UiRect* root = RootAniTrans();
    for (int i = 0; i < SeatCount; ++i)
        seats[static_cast<std::size_t>(i)] = ExComParts::Wrap<ExComDebuffInstanceAddRole>(
            root, "Node_RoleArray/_ArrayBtns/grid/_ExCom_DebuffInstanceAddRole (" + std::to_string(i) + ")");
    const std::string friendInfo = "Node_RoleArray/_RoleArrange/_FriendInfo/";
    for (int k = 0; k < BondSlotCount; ++k) {
        BondSlot& slot = bondSlots[static_cast<std::size_t>(k)];
        slot.rect = ChildRect(root, friendInfo + "_Button_FriendBuff (" + std::to_string(k) + ")");
        // The button sits on the slot's own object, so it is taken from the rect instead of being
        // looked up as a child.
        slot.button = slot.rect ? slot.rect->gameObject()->GetComponent<engine::Button>() : nullptr;
        slot.icon = Child<engine::Image>(slot.rect.get(), "Image_FriendBuffIcon");
        slot.label = ChildRect(slot.rect.get(), "LC_500095");
    }
    exCom_FriendBuffInfo = ExComParts::Wrap<ExComFriendBuffInfo>(root, friendInfo + "ExCom_FriendBuffInfo");
    button_FriendInfo = Child<engine::Button>(root, friendInfo + "Button_FriendInfo");
    roleList = Child<RondixVerticalRect>(root, "Node_RoleList");
    text_AllPower = Child<engine::Text>(root, "Node_Power/Text_AllPower");
    btn_Start = Child<engine::Button>(root, "Btn_Start");
    button_Return = Child<engine::Button>(root, "Button_Return");
    // The seats are owned by this screen, so the captured pointer lives as long as the callbacks
    // do.
    for (int i = 0; i < SeatCount; ++i)
        if (ExComDebuffInstanceAddRole* seat = seats[static_cast<std::size_t>(i)].get())
            seat->onClickAdd = [this](int site) { OnClickAdd(site); };
}

// These listeners stay over repeated shows. Adding them in OnShow would attach one more each time,
// and a single tap would then run its action several times.
void UIDebuffInstanceRoleArray::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIDebuffInstanceRoleArray::ClosePanel);
    if (btn_Start) btn_Start->onClick().AddListener(this, &UIDebuffInstanceRoleArray::OnStartBtnClicked);
    if (button_FriendInfo)
        button_FriendInfo->onClick().AddListener(this, &UIDebuffInstanceRoleArray::OnClickFriendInfo);
    // The slot number is captured by value, since the loop variable is gone by the time of a tap.
    for (int k = 0; k < BondSlotCount; ++k)
        if (const auto& button = bondSlots[static_cast<std::size_t>(k)].button)
            button->onClick().AddListener([this, k] { OnClickFriendBuff(k); });
    // Gives the list its way to fill a cell; OnRefrshRoleList later passes nothing but the row
    // count.
    InstanceHubParts::SetCellFactory<ElementDebuffInstanceRole>(
        roleList.get(), [this](int row, ElementDebuffInstanceRole& c) { OnRefreshRoleElement(row, c); });
}

// The seats are set up here and not in Refresh, so a role change message redraws the list, power
// and bonds but does not call SetExCom on the seats again.
void UIDebuffInstanceRoleArray::OnShow(const ShowArgs&) {
    MsgManager::Instance().Register(BattleMsg::ChangeDebuffInstanceBattleRole, handler);
    SetRoleBattle();
    Refresh();
}

void UIDebuffInstanceRoleArray::OnClose() {
    // Takes the same handler member that OnShow registered, so the two calls must stay paired;
    // otherwise messages would go on refreshing a closed screen.
    MsgManager::Instance().UnRegister(BattleMsg::ChangeDebuffInstanceBattleRole, handler);
}

void UIDebuffInstanceRoleArray::SetRoleBattle() {
    for (int i = 0; i < SeatCount; ++i)
        if (ExComDebuffInstanceAddRole* seat = seats[static_cast<std::size_t>(i)].get()) seat->SetExCom(i, nullptr);
}

void UIDebuffInstanceRoleArray::Refresh() {
    OnRefrshRoleList();
    RefreshPower();
    SetRoleFriend();
    // One seated role is enough to start; an empty line-up disables the button.
    if (btn_Start) btn_Start->SetInteractable(!Instance().Data().BattleRoleDic.empty());
}

void UIDebuffInstanceRoleArray::OnRefrshRoleList() {
    // Cleared before the refill because filling a cell appends it. Clearing afterwards would lose
    // the cells just filled, and their selection marks could no longer be hidden.
    elements.clear();
    InstanceHubParts::Refill(roleList.get(), static_cast<int>(Instance().UnlockedList().size()));
}

void UIDebuffInstanceRoleArray::RefreshPower() {
    if (text_AllPower) text_AllPower->SetText(Formula::FormatNumber(static_cast<double>(Instance().BattlePowerAll())));
}

// Treats the two tables as one row, active bonds first, each in ascending id order. With one
// active and two partly met bonds, slot 0 is the active one and slots 1 and 2 are entries 0 and 1
// of the other table. The slot must not be negative. The pointer leads into the manager's map, so
// use it at once and do not keep it across a change of the line-up.
const std::pair<const int, int>* UIDebuffInstanceRoleArray::BondOf(int slot) const {
    const DebuffInstanceManager& manager = Instance();
    const int active = static_cast<int>(manager.curFriendDic.size());
    const std::map<int, int>& from = slot < active ? manager.curFriendDic : manager.waitFriendDic;
    const int at = slot < active ? slot : slot - active;
    if (at >= static_cast<int>(from.size())) return nullptr;
    return &*std::next(from.begin(), at);
}

void UIDebuffInstanceRoleArray::SetRoleFriend() {
    const int active = static_cast<int>(Instance().curFriendDic.size());
    for (int k = 0; k < BondSlotCount; ++k) {
        BondSlot& slot = bondSlots[static_cast<std::size_t>(k)];
        const std::pair<const int, int>* bond = BondOf(k);
        // The label marks each slot past the active bonds, including a slot that has no bond at
        // all.
        ExComParts::Show(slot.label, k >= active);
        ExComParts::Show(slot.icon, bond != nullptr);
        if (slot.button) slot.button->SetInteractable(bond != nullptr);
        // An empty slot keeps its old sprite, which does no harm because its icon was hidden
        // above.
        if (!bond || !slot.icon) continue;
        // The icon is reached in two steps, from the bond to its BuffID and from there to the
        // buff's Icon. If either row is missing, the sprite is cleared so that no earlier bond's
        // picture stays.
        const FriendConfig* row = FriendConfig::GetConfigByID(bond->first);
        const BattleBuffConfig* buff = row ? BattleBuffConfig::GetConfigByID(row->BuffID) : nullptr;
        slot.icon->SetSprite(buff ? SpriteAtlasHelper::Instance().GetSprite(buff->Icon) : nullptr);
        CSExtention::SetGray(slot.icon.get(), k < active);
    }
}

void UIDebuffInstanceRoleArray::OnRefreshRoleElement(int row, ElementDebuffInstanceRole& cell) {
    DebuffInstanceManager& manager = Instance();
    const std::vector<int>& list = manager.UnlockedList();
    // The manager's list is read anew for each cell, so a row beyond its present end is left
    // alone.
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    const int roleId = list[static_cast<std::size_t>(row)];
    if (cell.button) {
        // Cells are recycled, so the listener of the role shown before must go, or one tap would
        // select both roles. The new one keeps its role id by value.
        cell.button->onClick().RemoveAllListeners();
        cell.button->onClick().AddListener([this, c = &cell, roleId] { SetSelect(*c, roleId); });
    }
    if (engine::Transform* t = cell.linkedTrans()) t->gameObject()->SetName(std::to_string(row));
    CharacterManager& roles = CharacterManager::Instance();
    const PlayerCharacterConfig* config = roles.GetRoleConfig(roleId);
    const PlayerQualityConfig* quality = config ? PlayerQualityConfig::GetConfigByID(config->Quality) : nullptr;
    // A quality without a frame picture is drawn with its two colours, any other with its frame.
    // With no quality row at all, both looks stay hidden.
    const bool colours = quality && quality->FrameBG.empty();
    ExComParts::Show(cell.image_QualityW, colours);
    ExComParts::Show(cell.image_QualityL, colours);
    ExComParts::Show(cell.image_QualityKuang, quality && !colours);
    if (colours) {
        RankVfx::Tint(cell.image_QualityW.get(), quality->Color1);
        RankVfx::Tint(cell.image_QualityL.get(), quality->Color2);
    } else if (quality && cell.image_QualityKuang) {
        cell.image_QualityKuang->SetSprite(SpriteAtlasHelper::Instance().GetSprite(quality->FrameBG));
    }
    InstanceRoleLook::Portrait(roleId, cell.image_Profile.get());
    if (cell.text_Level)
        cell.text_Level->SetText(Formula::FormatLanguage(LangRoleLevel, roles.GetLevelByRoleID(roleId)));
    if (cell.text_Force) cell.text_Force->SetText(std::to_string(roles.CountPower(roleId)));
    CSExtention::SetGray(cell.image_Profile.get(), true);
    CSExtention::SetGray(cell.image_QualityL.get(), true);
    // Full white removes any tint left from the cell's earlier use.
    if (cell.image_Profile) cell.image_Profile->SetColor({1, 1, 1, 1});
    ExComParts::Show(cell.image_Online, manager.IsOnline(roleId));
    IconSprites::SetByLang(cell.image_Online.get(), SeatedSprite);
    // A role without a config row falls back to type 0.
    if (cell.image_Type)
        cell.image_Type->SetSprite(
            SpriteAtlasHelper::Instance().GetSprite(TypeSpritePrefix + std::to_string(config ? config->LocateTP : 0)));
    ExComParts::Show(cell.image_Select, false);
    // Filling any cell drops the selection, so after a rebuild a seat tap does nothing until a
    // role is tapped again.
    manager.CurSelectRoleID = -1;
    elements.push_back(&cell);
}

// Every mark is hidden first, so at most the tapped cell ends up marked. Tapping role 12 selects
// 12, tapping it again gives -1, and tapping 15 while 12 is selected moves straight to 15. A cell
// listed twice in `elements` is merely hidden twice.
void UIDebuffInstanceRoleArray::SetSelect(ElementDebuffInstanceRole& cell, int roleId) {
    for (ElementDebuffInstanceRole* e : elements) ExComParts::Show(e->image_Select, false);
    DebuffInstanceManager& manager = Instance();
    if (roleId == manager.CurSelectRoleID) {
        manager.CurSelectRoleID = -1;
        return;
    }
    ExComParts::Show(cell.image_Select, true);
    manager.CurSelectRoleID = roleId;
}

void UIDebuffInstanceRoleArray::OnClickAdd(int site) {
    DebuffInstanceManager& manager = Instance();
    // The test also rules out 0, so only positive ids reach a seat. No redraw happens here; this
    // screen redraws when OnRoleChanged is called.
    if (manager.CurSelectRoleID > 0) manager.SetRoleInfoSite(site, manager.CurSelectRoleID);
}

// Looks the bond up at the time of the tap, so it matches the current tables. The tooltip moves to
// the x of the tapped slot and keeps its own height, then receives the bond's id and buff level.
void UIDebuffInstanceRoleArray::OnClickFriendBuff(int slot) {
    const std::pair<const int, int>* bond = BondOf(slot);
    if (!bond || !exCom_FriendBuffInfo) return;
    engine::UiRect* tip = exCom_FriendBuffInfo->recTrans.get();
    const engine::UiRect* at = bondSlots[static_cast<std::size_t>(slot)].rect.get();
    if (tip && at) tip->SetAnchorPosition({at->anchorPosition().x, tip->anchorPosition().y});
    exCom_FriendBuffInfo->SetExCom(bond->first, bond->second);
}

void UIDebuffInstanceRoleArray::OnClickFriendInfo() {
    UIManager::Instance().ShowOrLog(FriendInfoPath, "UIDebuffInstanceRoleArray");
}

void UIDebuffInstanceRoleArray::ClosePanel() {
    UIManager::Instance().Close(AssetsName(), false, true);
}

// The level is looked up before the screen closes, and the screen closes whether or not one is
// found. Without a level, an error is logged and no battle is installed.
void UIDebuffInstanceRoleArray::OnStartBtnClicked() {
    const DebuffInstanceLevelData* level = Instance().GetFirstUnCompleteLevel();
    ClosePanel();
    // The hub offers the way here only while a level is left; a stale tap starts nothing.
    if (!level) {
        Log::Error("UIDebuffInstanceRoleArray: every level of today is won, no battle to start", LogColor::red);
        return;
    }
    // The battle keeps its own copy: the day's levels may be generated anew under it.
    SGameManager::Instance().Install(
        BattleLevelData::CreateDebuffInstanceBattleLevelData(std::make_shared<DebuffInstanceLevelData>(*level)),
        BattleTP::DebuffInstance);
}
