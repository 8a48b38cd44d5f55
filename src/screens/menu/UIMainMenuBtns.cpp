/*
 * Runs the bottom tab bar: a toggle turned on leads to OnClickTab, which closes the screen that
 * was open, sets up the top bar from the Tabs table and opens the tab's own screen. curOpenUI and
 * btsTP hold the result, and the test on curOpenUI stops a repeated request from opening the same
 * screen twice. Other screens switch tabs by message; that handler stays registered while the bar
 * is hidden, whereas Listen joins and leaves the red-dot sources with each show and close. The
 * Recruit tab is locked while its feature is closed and waits for the unlock message.
 */
#include "screens/menu/UIMainMenuBtns.h"

#include "data/roles/CharacterManager.h"
#include "data/items/IconSprites.h"
#include "data/account/OpenFuncManager.h"
#include "data/ResPath.h"
#include "data/community/HouseManager.h"
#include "data/shop/RecruitNewManager.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
constexpr const char* Owner = "UIMainMenuBtns";
constexpr const char* RecruitSprite = "zhaomu";
constexpr int MiddleCenter = static_cast<int>(engine::TextAlignment::MiddleCenter);
constexpr int MiddleRight = static_cast<int>(engine::TextAlignment::MiddleRight);
// Role items: the roles' own cards and fragments, whose count changes what a role can do.
constexpr int FirstRoleItem = 1001;
// Both ends count: a change of item 1001 or 49999 refreshes the Role dot, one of 1000 or 50000
// does not.
constexpr int LastRoleItem = 49999;

void SetActive(const engine::Ref<engine::UiRect>& node, bool on) {
    if (node) node->gameObject()->SetActive(on);
}
}  // namespace

const std::vector<UIMainMenuBtns::Tab>& UIMainMenuBtns::Tabs() {
    // Built on the first call and shared afterwards. OnClickTab finds rows by `tp`, so row order
    // is free, while the order of the items is the order they take in the HUDState payload.
    // Tower's anchor is not read there, because that tab sends no payload.
    static const std::vector<Tab> tabs{
        {MainMenuBtsTP::Tower, ResPath::UI::UIHOSELEVELUP, {}, MiddleRight},
        {MainMenuBtsTP::Level, ResPath::UI::UILEVELCHILD,
         {ItemManager::SWEEPS, ItemManager::PHYSICAL}, MiddleRight},
        {MainMenuBtsTP::Role, ResPath::UI::UIHOUSEROLEARRAY, {ItemManager::COIN}, MiddleRight},
        {MainMenuBtsTP::Recruit, ResPath::UI::UIRECRUITCHOUKANEW,
         {ItemManager::DIAMONDS, ItemManager::INVACATION}, MiddleRight},
        {MainMenuBtsTP::Board, ResPath::UI::UIMAINMENU,
         {ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS}, MiddleCenter},
    };
    return tabs;
}

void UIMainMenuBtns::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Fixed;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIMainMenuBtns::FindMember() {
    SetUIType();
    engine::UiRect* root = RootAniTrans();
    const std::string content = "_BottomRect/Content/";
    auto toggle = [&](const char* name) { return ExComParts::Child<engine::Toggle>(root, content + name); };
    toggle_Tower = toggle("Toggle_Room_Tower");
    toggle_Level = toggle("Toggle_Room_Level");
    toggle_Role = toggle("Toggle_Room_Role");
    toggle_Recruit = toggle("Toggle_Room_Recruit");
    toggle_Board = toggle("Toggle_Room_Board");
    recTrans_RedRoom_Tower = ExComParts::ChildRect(root, content + "Toggle_Room_Tower/_RedRoom_Tower");
    recTrans_RedRoom_Role = ExComParts::ChildRect(root, content + "Toggle_Room_Role/_RedRoom_Role");
    recTrans_RedRoom_Recruit = ExComParts::ChildRect(root, content + "Toggle_Room_Recruit/_RedRoom_Recruit");
    recTrans_LockRecruit = ExComParts::ChildRect(root, content + "Toggle_Room_Recruit/_LockRecruit");
    image_Room_Ready = ExComParts::Child<engine::Image>(root, content + "Toggle_Room_Recruit/Room_Ready");
}

UIMainMenuBtns::~UIMainMenuBtns() {
    // The switch handler must hear requests while the bar is hidden, so it is taken back here and
    // not in OnClose. The unlock handler is registered only while waitingUnlock_ is true.
    if (MsgManager::HasInstance()) {
        MsgManager::Instance().UnRegister(BattleMsg::MainMenuBtnsSwith, switchHandler_);
        if (waitingUnlock_) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler_);
    }
    Listen(false);
}

void UIMainMenuBtns::OnAwake() {
    // Silent, and done before the listeners are added, so that clearing the toggles cannot open a
    // tab. Board is left out, being the tab OnShow starts with.
    for (const auto& t : {toggle_Role, toggle_Tower, toggle_Level, toggle_Recruit})
        if (t) t->SetIsOnWithoutNotify(false);
    if (toggle_Tower) toggle_Tower->onValueChanged().AddListener(this, &UIMainMenuBtns::OnClickTower);
    if (toggle_Level) toggle_Level->onValueChanged().AddListener(this, &UIMainMenuBtns::OnClickChooseLevel);
    if (toggle_Role) toggle_Role->onValueChanged().AddListener(this, &UIMainMenuBtns::OnClickReady);
    if (toggle_Recruit) toggle_Recruit->onValueChanged().AddListener(this, &UIMainMenuBtns::OnClickRecruit);
    if (toggle_Board) toggle_Board->onValueChanged().AddListener(this, &UIMainMenuBtns::OnClickBoard);
    const bool recruitOpen = OpenFuncManager::Instance().IsFuncOpen(recruitFuncID);
    SetRecruitLock(!recruitOpen);
    if (!recruitOpen) {
        MsgManager::Instance().Register(BattleMsg::UnlockFunc, unlockHandler_);
        waitingUnlock_ = true;
    }
    curOpenUI.clear();
    MsgManager& bus = MsgManager::Instance();
    bus.UnRegister(BattleMsg::MainMenuBtnsSwith, switchHandler_);
    bus.Register(BattleMsg::MainMenuBtnsSwith, switchHandler_);
}

void UIMainMenuBtns::OnShow(const ShowArgs&) {
    SetTowerRed();
    SetRoleRed();
    SetRecruitRed();
    SetActive(recTrans_LockRecruit, !OpenFuncManager::Instance().IsFuncOpen(recruitFuncID));
    // Called directly and not through the toggle, so the home page opens even if the Board toggle
    // is already on. When SetToggle later turns that toggle on, its handler returns early because
    // curOpenUI already names the screen.
    OnClickBoard(true);
    // A second show without a close joins nothing twice.
    Listen(false);
    Listen(true);
    SetToggle();
    SetRecruitSprite();
}

void UIMainMenuBtns::OnClose() {
    for (const auto& t : {toggle_Tower, toggle_Level, toggle_Role, toggle_Recruit, toggle_Board})
        if (t) t->SetIsOn(false);
    if (!curOpenUI.empty()) UIManager::Instance().Close(curOpenUI, false, false);
    Listen(false);
    // Must be emptied: if the home page stayed recorded, the next OnShow would reach OnClickTab
    // and return without opening it.
    curOpenUI.clear();
}

void UIMainMenuBtns::OnClickTab(int tp, bool on) {
    const Tab* tab = nullptr;
    for (const Tab& t : Tabs())
        if (t.tp == tp) tab = &t;
    // `on` is false for the tab being left, which needs no work because the newly chosen one
    // closes the old screen. An unknown `tp` and a tab whose screen is already current end here
    // too.
    if (!on || !tab || curOpenUI == tab->screen) return;
    UIManager& ui = UIManager::Instance();
    if (tp == MainMenuBtsTP::Tower) ui.Close(ResPath::UI::UIHUD, false, true);
    ui.CloseAll(false, false, false);
    if (!curOpenUI.empty()) ui.Close(curOpenUI, false, false);
    // The top bar is opened before HUDState goes out, so that it is up when the message is sent.
    // For Recruit the payload is MiddleRight, true, DIAMONDS, INVACATION. It lives in this scope,
    // so a receiver must copy what it wants to keep after the broadcast.
    if (tp != MainMenuBtsTP::Tower) {
        UIHud::TryOpenScreen(ResPath::UI::UIHUD, Owner);
        MsgArgs::Array payload{tab->hudAnchor, true};
        for (int item : tab->hudItems) payload.emplace_back(item);
        MsgArgs hud(std::move(payload));
        MsgManager::Instance().Broadcast(BattleMsg::HUDState, &hud);
    }
    // Recorded even when the screen does not come up, so the bar still knows its tab.
    UIHud::TryOpenScreen(tab->screen, Owner);
    curOpenUI = tab->screen;
    btsTP = tp;
}

// Null stands both for an unknown tab and for a toggle that was not found; the callers treat the
// two alike and do nothing.
engine::Toggle* UIMainMenuBtns::ToggleOf(int tp) const {
    switch (tp) {
        case MainMenuBtsTP::Tower: return toggle_Tower.get();
        case MainMenuBtsTP::Level: return toggle_Level.get();
        case MainMenuBtsTP::Role: return toggle_Role.get();
        case MainMenuBtsTP::Recruit: return toggle_Recruit.get();
        case MainMenuBtsTP::Board: return toggle_Board.get();
    }
    return nullptr;
}

void UIMainMenuBtns::SetToggle() {
    if (engine::Toggle* t = ToggleOf(btsTP)) t->SetIsOn(true);
}

void UIMainMenuBtns::MainMenuBtnsSwith(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    // The pointer form of any_cast gives null unless the value is exactly an int, so a message
    // with another type or no argument is dropped instead of throwing.
    const int* tp = a ? std::any_cast<int>(a) : nullptr;
    if (!tp || !ToggleOf(*tp)) return;
    btsTP = *tp;
    // Its show opens the home page and records Board, so a request sent while the bar is
    // hidden ends there.
    if (!IsShowing()) UIManager::Instance().ShowOrLog(Path, "UIMainMenuBtns");
    SetToggle();
}

void UIMainMenuBtns::OnOpenShop(MsgArgs* args) {
    const std::any* a = args ? args->Get(0) : nullptr;
    const int* id = a ? std::any_cast<int>(a) : nullptr;
    // Ids of other features are ignored and the wait goes on until 127, Recruit's own, arrives.
    // Only then are the handler and its flag taken back, so the destructor does not remove it
    // again.
    if (!id || *id != recruitFuncID) return;
    SetRecruitLock(false);
    SetRecruitRed();
    MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, unlockHandler_);
    waitingUnlock_ = false;
}

void UIMainMenuBtns::SetRecruitLock(bool locked) {
    SetActive(recTrans_LockRecruit, locked);
    if (toggle_Recruit) toggle_Recruit->SetInteractable(!locked);
}

void UIMainMenuBtns::SetTowerRed() { SetActive(recTrans_RedRoom_Tower, HouseManager::Instance().RedAll()); }
void UIMainMenuBtns::SetRoleRed() { SetActive(recTrans_RedRoom_Role, CharacterManager::Instance().RedAllRole()); }
void UIMainMenuBtns::SetRecruitRed() {
    SetActive(recTrans_RedRoom_Recruit, RecruitNewManager::Instance().IsRecruitRed());
}

void UIMainMenuBtns::SetRecruitSprite() {
    if (image_Room_Ready) IconSprites::SetByLang(image_Room_Ready.get(), RecruitSprite);
}

// Joining has no guard of its own, so OnShow passes false first. Leaving may be repeated, since
// the lists and keys are emptied, and they are emptied even when a manager is gone, as there is
// then nothing to remove from it.
void UIMainMenuBtns::Listen(bool on) {
    const bool live = MsgManager::HasInstance();
    if (!on) {
        if (live)
            for (const auto& [msg, handler] : busHandlers_) MsgManager::Instance().UnRegister(msg, handler);
        busHandlers_.clear();
        if (ItemManager::HasInstance()) {
            for (const auto& [item, handler] : itemHandlers_) ItemManager::Instance().RemoveItemListener(item, handler);
            if (allItemsHandler_) ItemManager::Instance().RemoveAllItemListener(*allItemsHandler_);
        }
        itemHandlers_.clear();
        allItemsHandler_.reset();
        if (languageKey_) Formula::LanguageChanged().Remove(*languageKey_);
        languageKey_.reset();
        return;
    }
    using Refresh = void (UIMainMenuBtns::*)();
    ItemManager& items = ItemManager::Instance();
    const std::pair<int, Refresh> itemDots[] = {{ItemManager::COIN, &UIMainMenuBtns::SetRoleRed},
                                                {ItemManager::BRICK, &UIMainMenuBtns::SetTowerRed},
                                                {ItemManager::DIAMONDS, &UIMainMenuBtns::SetRecruitRed}};
    for (const auto& [item, refresh] : itemDots) {
        // The init-capture copies the member pointer, because the handler outlives this loop's
        // variable. The handler is stored with its item, as removal needs the same pair.
        const auto handler = ItemManager::ItemListener::Make([this, refresh = refresh](int, int) { (this->*refresh)(); });
        items.AddItemListener(item, handler);
        itemHandlers_.emplace_back(item, handler);
    }
    allItemsHandler_ = ItemManager::ItemListener::Make([this](int id, int) {
        if (id >= FirstRoleItem && id <= LastRoleItem) SetRoleRed();
    });
    items.AddAllItemListener(*allItemsHandler_);
    MsgManager& bus = MsgManager::Instance();
    const std::pair<int, Refresh> msgDots[] = {{BattleMsg::UpHouseExp, &UIMainMenuBtns::SetTowerRed},
                                               {BattleMsg::UI_RoleUpgrade, &UIMainMenuBtns::SetRoleRed},
                                               {BattleMsg::UI_REFRESH_TRAP_CONFIG_DISPLAY, &UIMainMenuBtns::SetRoleRed},
                                               {BattleMsg::New_Free_Chouka_Mulitp, &UIMainMenuBtns::SetRecruitRed},
                                               {BattleMsg::New_AD_Chouka_Single, &UIMainMenuBtns::SetRecruitRed}};
    for (const auto& [msg, refresh] : msgDots) {
        // The message's argument is ignored: its arrival only triggers the refresh, and the dot is
        // worked out afresh from its manager.
        const auto handler = MsgManager::MsgDelegate::Make([this, refresh = refresh](MsgArgs*) { (this->*refresh)(); });
        bus.Register(msg, handler);
        busHandlers_.emplace_back(msg, handler);
    }
    languageKey_ = Formula::LanguageChanged().Add([this] { SetRecruitSprite(); });
}
