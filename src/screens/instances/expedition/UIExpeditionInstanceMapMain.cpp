/*
 * Fills the expedition screen from the expedition, house and item managers and turns its clicks
 * into calls on them. The managers hold the state: a click writes to them, and their events come
 * back through the listeners of Subscribe to redraw seats, role list, buffs or keys. FindMember
 * has to run before OnAwake, which hooks the nodes it found; OnShow then starts a showing and
 * OnClose ends it. A role id of -1 means none, and a hired twin has the negated id of the owned
 * role, so equal absolute values mean the same character.
 */
#include "screens/instances/expedition/UIExpeditionInstanceMapMain.h"

#include <algorithm>
#include <cstdlib>

#include "config/BattleBuffConfig.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "data/community/HouseManager.h"
#include "data/progression/ExpeditionInstanceManager.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Log.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"
#include "screens/instances/ExpeditionInstanceMapMgr.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
// The seat index and a closing bracket are appended, so the path of seat 0 ends in "(0)".
constexpr const char* SeatPath = "_Role/Image_SubRoleBG/_RoleOnline/Content/Element_ExpeditionInstanceMapMainOnlineRole (";
constexpr const char* SeatedSprite = "YSZ";

ExpeditionInstanceManager& Expedition() { return ExpeditionInstanceManager::Instance(); }

/// The selected role's twin holds a seat: then only that seat takes the selection.
bool TwinSeated() {
    // Without the test for -1, an empty selection would be negated to 1 and looked up as a role.
    // It works from both sides: selecting 1002 asks for -1002, and selecting -1002 asks for 1002.
    const int selected = Expedition().CurSelectRoleID();
    return selected != -1 && Expedition().IsOnline(-selected);
}
}  // namespace

// Covers a screen destroyed while still shown; after a normal OnClose the flag in Subscribe makes
// this do nothing.
UIExpeditionInstanceMapMain::~UIExpeditionInstanceMapMain() { Subscribe(false); }

void UIExpeditionInstanceMapMain::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

// Looks the nodes up by their path in the template, so renaming a node there means changing its
// path here. A node that is not found leaves an empty reference, and the other methods test for
// that before use.
void UIExpeditionInstanceMapMain::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    using ExComParts::ChildRect;
    text_ExpeditionInstanceTimer =
        Child<engine::Text>(root, "LC_511040/Image_ExpeditionInstanceTimerBg/Text_ExpeditionInstanceTimer");
    button_Info = Child<engine::Button>(root, "LC_511040/Image_ExpeditionInstanceTimerBg/Button_Info");
    loop_BuffList = Child<RondixVerticalRect>(root, "LC_511040/_BuffList");
    recTrans_Role = ChildRect(root, "_Role");
    recTrans_Image_WarningBG = ChildRect(root, "_Role/_Image_WarningBG");
    recTrans_Image_NewHRBG = ChildRect(root, "_Role/_Image_NewHRBG");
    recTrans_RoleOnline = ChildRect(root, "_Role/Image_SubRoleBG/_RoleOnline");
    loop_RoleOffline = Child<RondixVerticalRect>(root, "_Role/Image_SubRoleBG/_RoleOffline");
    button_OfflineReturn = Child<engine::Button>(root, "_Role/Button_OfflineReturn");
    button_Doctor = Child<engine::Button>(root, "_Role/Button_Doctor");
    button_Switch = Child<engine::Button>(root, "_Role/Button_Switch");
    recTrans_UpperLeftRect = ChildRect(root, "_UpperLeftRect");
    text_Key1Num = Child<engine::Text>(root, "_UpperLeftRect/Image_Key1Bg/Text_Key1Num");
    text_Key2Num = Child<engine::Text>(root, "_UpperLeftRect/Image_Key2Bg/Text_Key2Num");
    button_Return = Child<engine::Button>(root, "Button_Return");
    // Turns false once one seat fails to wrap and stays so, which gives a single log line after
    // the loop however many seats fail.
    bool seats = true;
    for (int i = 0; i < SeatCount; ++i) {
        auto& seat = element_ExpeditionInstanceMapMainOnlineRoleArray[static_cast<std::size_t>(i)];
        seat = ExComParts::Wrap<ElementExpeditionInstanceMapMainOnlineRole>(root, SeatPath + std::to_string(i) + ")");
        seats = seats && seat;
    }
    m_roleAnis = AnimationManager::GetAllAnim(recTrans_Role ? recTrans_Role->gameObject() : nullptr);
    // Only logs: the screen still opens and leaves out what it could not find.
    if (!loop_BuffList || !loop_RoleOffline || !recTrans_Role || !seats)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

// The button listeners here are not taken off by OnClose, so they must be added once and not on
// each showing; what lasts for one showing belongs in Subscribe.
void UIExpeditionInstanceMapMain::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIExpeditionInstanceMapMain::OnClickReturn);
    if (button_Info) button_Info->onClick().AddListener([] { UIManager::Instance().ShowOrLog(InfoPath, "UIExpeditionInstanceMapMain"); });
    if (button_Doctor)
        button_Doctor->onClick().AddListener([] { UIManager::Instance().ShowOrLog(DoctorPath, "UIExpeditionInstanceMapMain"); });
    // This button toggles the panel, while the return button below can only close it.
    if (button_Switch) button_Switch->onClick().AddListener([this] { OpenRoleArray(!m_isOpenRoleArray, true); });
    if (button_OfflineReturn) button_OfflineReturn->onClick().AddListener([this] { OpenRoleArray(false, true); });
    // The list asks this factory for its cells. Each cell gets a callback into the screen, which
    // fills the row it is given, so the cell itself needs no knowledge of the managers.
    if (loop_BuffList && loop_BuffList->templateSource)
        loop_BuffList->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementExpeditionInstanceMapMainBuff>();
            cell->onRefresh = [this](int row, ElementExpeditionInstanceMapMainBuff& c) { OnBuffRow(row, c); };
            return cell;
        };
    if (loop_RoleOffline && loop_RoleOffline->templateSource)
        loop_RoleOffline->templateSource->ExecuteTypeScript = [this] {
            auto cell = std::make_shared<ElementExpeditionInstanceMapMainOffLineRole>();
            cell->onRefresh = [this](int row, ElementExpeditionInstanceMapMainOffLineRole& c) { OnRoleRow(row, c); };
            return cell;
        };
}

// Draws everything once from the current data and only then subscribes, so later changes arrive as
// events. The role list is not drawn here, because it is refreshed when the panel opens.
void UIExpeditionInstanceMapMain::OnShow(const ShowArgs&) {
    ExpeditionInstanceMapMgr::Instance().ShowExpeditionInstanceMap();
    // The callback holds this screen, so OnClose has to clear it.
    ExpeditionInstanceMapMgr::Instance().OpenRoleArray = [this] { OpenRoleArray(); };
    RefreshKeyItems();
    SetTimer();
    RefreshBuffList();
    RefreshRoleOnline();
    Subscribe(true);
    // The panel is closed without its animation on showing, so the position is set directly.
    if (recTrans_Role) recTrans_Role->SetAnchorPosition({0, 0});
    // Also clears a selection left from before. It comes after Subscribe, so a change of selection
    // redraws the seats that were drawn above with the old one.
    OpenRoleArray(false, false);
}

void UIExpeditionInstanceMapMain::OnClose() {
    Subscribe(false);
    // Asked first because the map manager may be gone already. The callback is cleared before the
    // map closes, so the map cannot call a closed screen.
    if (ExpeditionInstanceMapMgr::HasInstance()) {
        ExpeditionInstanceMapMgr::Instance().OpenRoleArray = nullptr;
        ExpeditionInstanceMapMgr::Instance().CloseExpeditionInstanceMap();
    }
}

// Adds or removes all listeners of one showing. The two halves mirror each other: what is added in
// the first must be removed in the second, or it would outlive the showing.
void UIExpeditionInstanceMapMain::Subscribe(bool on) {
    // A repeated call with the same value changes nothing, so no listener is added twice, and
    // OnClose followed by the destructor is fine.
    if (on == subscribed) return;
    subscribed = on;
    using Self = UIExpeditionInstanceMapMain;
    if (on) {
        ItemManager::Instance().AddItemListener(ItemManager::KEY1, keyListener);
        ItemManager::Instance().AddItemListener(ItemManager::KEY2, keyListener);
        // A lambda cannot be found again by comparison, so the returned key is kept for the
        // removal.
        updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { Update(); });
        ExpeditionInstanceManager& e = Expedition();
        e.OnBuffDataChanged.Add(this, &Self::RefreshBuffList);
        // Stamina, hires and the selection each show in both the seats and the role list, so each
        // of these events redraws the two.
        for (auto* d : {&e.OnPhysicalDataChanged, &e.OnPostStationDataChanged, &e.OnSelectRoleChanged}) {
            d->Add(this, &Self::RefreshRoleOnline);
            d->Add(this, &Self::RefreshRoleOffline);
        }
        MsgManager::Instance().Register(BattleMsg::ChangeExpeditionInstanceBattleRole, seatHandler);
        return;
    }
    // This half also runs from the destructor, possibly at shutdown, so each manager is asked for
    // only while it still exists.
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::ChangeExpeditionInstanceBattleRole, seatHandler);
    if (ExpeditionInstanceManager::HasInstance()) {
        ExpeditionInstanceManager& e = Expedition();
        for (auto* d : {&e.OnPhysicalDataChanged, &e.OnPostStationDataChanged, &e.OnSelectRoleChanged}) {
            d->Remove(this, &Self::RefreshRoleOnline);
            d->Remove(this, &Self::RefreshRoleOffline);
        }
        e.OnBuffDataChanged.Remove(this, &Self::RefreshBuffList);
    }
    if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
    if (ItemManager::HasInstance()) {
        ItemManager::Instance().RemoveItemListener(ItemManager::KEY1, keyListener);
        ItemManager::Instance().RemoveItemListener(ItemManager::KEY2, keyListener);
    }
}

// The bus message carries the seat; both refreshes redraw everything anyway.
void UIExpeditionInstanceMapMain::OnSeatChanged(MsgArgs*) {
    RefreshRoleOnline();
    RefreshRoleOffline();
}

void UIExpeditionInstanceMapMain::RefreshKeyItems() {
    ItemManager& items = ItemManager::Instance();
    if (text_Key1Num) text_Key1Num->SetText(Formula::FormatNumber(static_cast<double>(items.Key1())));
    if (text_Key2Num) text_Key2Num->SetText(Formula::FormatNumber(static_cast<double>(items.Key2())));
}

void UIExpeditionInstanceMapMain::SetTimer() {
    // The end may have passed before the map is replaced. Fifty seconds late would give -50, which
    // is raised to 0 and shown as "00:00".
    const std::int64_t left = std::max<std::int64_t>(0, Expedition().Data().refreshLevelEndTimeStamp - TimeTools::GetTimeStamp());
    if (text_ExpeditionInstanceTimer) text_ExpeditionInstanceTimer->SetText(TimeTools::GetTimeWithFreeFormat(left));
}

// Runs each frame while subscribed: the bubbles are checked every time, the timer text about once
// a second.
void UIExpeditionInstanceMapMain::Update() {
    UpdateTips();
    curTime += engine::Time::deltaTime();
    if (curTime < 1) return;
    // Starts again from zero and drops the remainder, so frames of 0.4 s give a redraw every 1.2
    // s. The text doesn't drift, since SetTimer reads the clock anew.
    curTime = 0;
    SetTimer();
}

// Polled, not driven by events, so a change appears on the next frame. A new hire takes precedence
// and hides the warning.
void UIExpeditionInstanceMapMain::UpdateTips() {
    const bool newHire = Expedition().HasNewPostStationRole;
    // Touches the node only when its state differs, because this runs every frame.
    auto set = [](const engine::Ref<engine::UiRect>& part, bool on) {
        if (part && part->gameObject()->IsActiveSelf() != on) part->gameObject()->SetActive(on);
    };
    set(recTrans_Image_NewHRBG, newHire);
    set(recTrans_Image_WarningBG, !newHire && !Expedition().GetBattlePhysicalNotEnouchRoleList(-1).empty());
}

void UIExpeditionInstanceMapMain::RefreshBuffList() {
    if (!loop_BuffList) return;
    // The cells are cleared before the new count is set, then filled from the first row, so the
    // list jumps back to its top on each buff change.
    loop_BuffList->ClearCells();
    loop_BuffList->totalCount = static_cast<int>(Expedition().Data().BuffList.size());
    loop_BuffList->RefillCells(0);
}

void UIExpeditionInstanceMapMain::OnBuffRow(int row, ElementExpeditionInstanceMapMainBuff& cell) {
    const auto& buffs = Expedition().Data().BuffList;
    // The list may ask for a row beyond the current data; such a cell is left as it is.
    if (row >= static_cast<int>(buffs.size())) return;
    const ItemIDNum& buff = buffs[static_cast<std::size_t>(row)];
    const BattleBuffConfig* config = BattleBuffConfig::GetConfigByID(buff.ID);
    if (cell.image_BuffIcon && config) cell.image_BuffIcon->SetOverrideSprite(IconSprites::Get(config->Icon));
    if (cell.text_Num) cell.text_Num->SetText("x" + std::to_string(buff.Num));
}

// Puts each seat into one of three states: locked with its condition, empty, or filled with a
// role. While the selected role's twin is seated, the seats that cannot take the selection are
// greyed or lose their empty mark.
void UIExpeditionInstanceMapMain::RefreshRoleOnline() {
    ExpeditionInstanceManager& e = Expedition();
    ExComParts::Show(button_Doctor, !e.DoctorPhysicalNotEnouchRoleList().empty());
    const HouseManager& house = HouseManager::Instance();
    const bool twinSeated = TwinSeated();
    const int selected = e.CurSelectRoleID();
    for (int i = 0; i < SeatCount; ++i) {
        auto* seat = element_ExpeditionInstanceMapMainOnlineRoleArray[static_cast<std::size_t>(i)].get();
        if (!seat) continue;
        // Seat i belongs to floor i of the house.
        const bool unlocked = house.IsUnlockFloor(i);
        ExComParts::Show(seat->recTrans_Lock, !unlocked);
        ExComParts::Show(seat->recTrans_Unlock, unlocked);
        if (!unlocked) {
            // The house may list fewer floors than there are seats; a seat beyond them stays
            // locked without a condition text.
            const bool known = i < static_cast<int>(house.FloorUnlockLevels.size());
            ExComParts::Show(seat->text_Condition, known);
            if (known && seat->text_Condition)
                seat->text_Condition->SetText(Formula::FormatLanguage(ConditionText, house.FloorUnlockLevels[static_cast<std::size_t>(i)]));
            continue;
        }
        const int id = e.GetRoleIdBySite(i);
        ExComParts::Show(seat->recTrans_RoleInfo, id != -1);
        if (id == -1) {
            // An empty seat cannot take the selection while the twin is seated, so its mark is
            // hidden.
            ExComParts::Show(seat->recTrans_Empty, !twinSeated);
        } else {
            ExComParts::Show(seat->recTrans_Empty, false);
            seat->role.Fill(id);
            // The flag is false for the seats to grey. With 1002 selected and -1002 seated, the
            // seat of 1001 gets false and turns grey, and the seat of -1002 gets true.
            if (seat->recTrans_RoleInfo)
                CSExtention::SetGray<engine::Image>(seat->recTrans_RoleInfo->gameObject(), !(twinSeated && std::abs(id) != std::abs(selected)));
        }
        if (seat->button_Unlock) {
            // The seats are redrawn many times per showing; without the removal, one press would
            // run OnClickSeat once for each redraw.
            seat->button_Unlock->onClick().RemoveAllListeners();
            seat->button_Unlock->onClick().AddListener([this, i] { OnClickSeat(i); });
        }
    }
}

void UIExpeditionInstanceMapMain::OnClickSeat(int site) {
    ExpeditionInstanceManager& e = Expedition();
    const int selected = e.CurSelectRoleID();
    // With nobody selected a seat has nothing to take, so the click opens the panel for choosing a
    // role.
    if (selected == -1) {
        OpenRoleArray();
        return;
    }
    // Refuses other seats while the twin is seated and keeps the selection. An empty seat gives
    // -1, whose absolute value 1 differs from, say, 1002, so it is refused too.
    if (TwinSeated() && std::abs(e.GetRoleIdBySite(site)) != std::abs(selected)) return;
    // Cleared before the role is seated, so the redraws set off by SetRoleInfoSite no longer apply
    // the twin rule. The id was copied above because this call wipes it.
    e.SetCurSelectRoleID(-1);
    e.SetRoleInfoSite(site, selected);
}

void UIExpeditionInstanceMapMain::RefreshRoleOffline() {
    if (!loop_RoleOffline) return;
    const int count = static_cast<int>(Expedition().UnlockedList().size());
    // With the same number of rows the cells are redrawn in place; a hire changes the count and
    // needs the full rebuild below.
    if (loop_RoleOffline->totalCount == count) {
        loop_RoleOffline->RefreshCells();
        return;
    }
    loop_RoleOffline->ClearCells();
    loop_RoleOffline->totalCount = count;
    loop_RoleOffline->RefillCells(0);
}

void UIExpeditionInstanceMapMain::OnRoleRow(int row, ElementExpeditionInstanceMapMainOffLineRole& cell) {
    ExpeditionInstanceManager& e = Expedition();
    const std::vector<int>& list = e.UnlockedList();
    if (row >= static_cast<int>(list.size())) return;
    const int r = list[static_cast<std::size_t>(row)];
    // Named by row, so each row can be told from the others by its path.
    if (engine::Transform* t = cell.linkedTrans()) t->gameObject()->SetName(std::to_string(row));
    cell.role.Fill(r);
    if (cell.image_IconOnline) {
        IconSprites::SetByLang(cell.image_IconOnline.get(), SeatedSprite);
        cell.image_IconOnline->gameObject()->SetActive(e.IsOnline(r));
    }
    ExComParts::Show(cell.recTrans_Select, r == e.CurSelectRoleID());
    if (cell.button_self) {
        // Cells are filled again and again, so the listener of the previous fill has to go first.
        cell.button_self->onClick().RemoveAllListeners();
        // Keeps the role id, not the row, so a press still means the role that was drawn. Pressing
        // the selected role clears the selection, and the change event redraws the marks.
        cell.button_self->onClick().AddListener([r] {
            ExpeditionInstanceManager& m = ExpeditionInstanceManager::Instance();
            m.SetCurSelectRoleID(m.CurSelectRoleID() == r ? -1 : r);
        });
    }
}

void UIExpeditionInstanceMapMain::OpenRoleArray() {
    // The test matters: opening again would replay the animation and clear the selection.
    if (!m_isOpenRoleArray) OpenRoleArray(true, true);
}

// The single place where the panel state changes. The flag, the return button, the animation and
// the selection are set together here, so they stay in step.
void UIExpeditionInstanceMapMain::OpenRoleArray(bool isOpen, bool isPlayAni) {
    m_isOpenRoleArray = isOpen;
    ExComParts::Show(button_OfflineReturn, isOpen);
    if (isPlayAni) AnimationManager::Restart(m_roleAnis, isOpen ? "openRoleArray" : "closeRoleArray");
    if (isOpen) {
        // Opening the panel counts as having seen the new hire; UpdateTips takes the bubble away
        // on the next frame.
        Expedition().HasNewPostStationRole = false;
        RefreshRoleOffline();
    }
    // Clears the selection on opening and on closing alike, so a choice does not carry over.
    Expedition().SetCurSelectRoleID(-1);
}

void UIExpeditionInstanceMapMain::OnClickReturn() {
    // The menu is opened from the callback of the close. It captures nothing, so it does not
    // depend on this screen still existing.
    UIManager::Instance().Close(Path, false, true, false, [] {
        UIManager::Instance().ShowOrLog(MainMenuBtnsPath, "UIExpeditionInstanceMapMain");
        // Lives only until the callback returns, so a receiver must not keep the pointer. The bar
        // is shown first and told its tab afterwards.
        MsgArgs tab(MsgArgs::Array{MainMenuBtsTP::Board});
        MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &tab);
    });
}

void UIExpeditionInstanceInfo::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    button_Return = ExComParts::Child<engine::Button>(RootAniTrans(), "Img_BG/Button_Return");
}

void UIExpeditionInstanceInfo::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIExpeditionInstanceInfo::CloseSelf);
}

// Closes by path, the same key the screen is opened with.
void UIExpeditionInstanceInfo::CloseSelf() { UIManager::Instance().Close(Path); }
