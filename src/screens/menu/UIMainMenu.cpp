/*
 * Builds the home page and runs it from show to close. FindMember looks the widgets up by path and
 * OnAwake sets a starting state from the features that are open. Buttons come in two kinds: fixed
 * ones switched through FixedButton::Show, and dock items reported to the dock by group; both lead
 * back to CheckButtonsBg, which keeps the corner backgrounds in step. While the page is shown, an
 * update handler gathers frame time into slow ticks. Handlers capture the page itself, so their
 * keys are kept in members for removal.
 */
#include "screens/menu/UIMainMenu.h"

#include <algorithm>

#include "data/account/OpenFuncManager.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/progression/InstanceManager.h"
#include "engine/core/Time.h"
#include "framework/AudioManager.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "platform/SDKHelper.h"
#include "ui/core/CommunitySceneSlots.h"
#include "ui/core/EngineHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {
bool IsOpen(int feature) { return OpenFuncManager::Instance().IsFuncOpen(feature); }

// Paths start at the page's animated root. The Daily, Challenge and Fund roots are direct children
// of the node that carries the upper-right background, the other two of the lower-left one, so an
// active group root is enough to make that background opaque.
constexpr std::pair<UIMainMenuDock::ButtonGroupType, const char*> GroupRoots[] = {
    {UIMainMenuDock::ButtonGroupType::Daily, "_UpperRightRect/Content/_DailyButtons"},
    {UIMainMenuDock::ButtonGroupType::Challenge, "_UpperRightRect/Content/_ChallengeButtons"},
    {UIMainMenuDock::ButtonGroupType::Fund, "_UpperRightRect/Content/_FundButtons"},
    {UIMainMenuDock::ButtonGroupType::TimeLimitPack, "_DownLeftRect/_TimeLimitPackButtons"},
    {UIMainMenuDock::ButtonGroupType::Activity, "_DownLeftRect/_ActivityButtons"},
};
}  // namespace

int UIMainMenu::RegistSystem(const std::string& className) {
    UIManager::Instance().RegistFunctionCallFun(Path, className);
    return 1;
}

void UIMainMenu::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Normal;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::PenetratingBlank;
    SetFlag(UIFlag::Fix);
    SetUseLowFrame(false);
}

void UIMainMenu::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    auto child = [root](const std::string& path) { return ExComParts::ChildRect(root, path); };
    // `red` and `countdown` are paths below the button's own, and null leaves the reference empty.
    // Button_Shop with _redShop, for example, looks up
    // _UpperRightRect/Content/Button_Shop/_redShop.
    auto bind = [&](FixedButton& b, const std::string& path, const char* red, const char* countdown) {
        b.button = ExComParts::Child<engine::Button>(root, path);
        b.changed = [this] { CheckButtonsBg(); };
        if (red) b.red = child(path + "/" + red);
        if (countdown) b.countdown = ExComParts::Child<engine::Text>(root, path + "/" + countdown);
    };
    image_UpperRightBg = ExComParts::Child<engine::Image>(root, "_UpperRightRect/Content");
    image_DownLeftBg = ExComParts::Child<engine::Image>(root, "_DownLeftRect");
    image_UpperLeftBg = ExComParts::Child<engine::Image>(root, "_UpperLeftRect");
    button_Set = ExComParts::Child<engine::Button>(root, "_UpperRightRect/Content/Button_Set");
    button_CommunityInfo = ExComParts::Child<engine::Button>(root, "Community/Button_CommunityInfo");
    communityCanvas = ExComParts::Child<engine::Canvas>(root, "Community");
    bind(button_Instance, "_UpperLeftRect/Button_Instance", "_red", nullptr);
    bind(button_Suanming, "_UpperLeftRect/Button_Suanming", nullptr, nullptr);
    bind(button_Qihuo, "_UpperLeftRect/Button_Qihuo", nullptr, nullptr);
    bind(button_PendingOrder, "_UpperRightRect/Content/Button_PendingOrder", "_red", nullptr);
    bind(button_Shop, "_UpperRightRect/Content/Button_Shop", "_redShop", nullptr);
    recTrans_redFreeDiamond = child("_UpperRightRect/Content/Button_Shop/_redFreeDiamond");
    bind(button_PiggyBank, "_UpperRightRect/Content/Button_PiggyBank", "_red", "Text_Timer");
    bind(button_GrowPack, "_DownLeftRect/Button_GrowPack", "_red", "Text_Timer");
    bind(button_LogonPack, "_DownLeftRect/Button_LogonPack", "_red", "Text_Timer");
    bind(button_AdFree, "_DownLeftRect/Button_AdFree", "_red", nullptr);
    bind(button_AdsCharacter, "Button_AdsCharacter", nullptr, "Text_Time");
    bind(button_AdsWood, "Button_AdsWood", nullptr, "_TimeWood/Text_Time");
    bind(button_AdsGoods, "Button_AdsGoods", nullptr, "_TimeHuolang/Text_Time");
    button_ChestRewardBG = ExComParts::Child<engine::Button>(root, "_Button_ChestRewardBG");
    slider_ChestPro = ExComParts::Child<engine::Image>(root, "_Button_ChestRewardBG/Slider_Pro");
    text_ChestName = ExComParts::Child<engine::Text>(root, "_Button_ChestRewardBG/Text_Name");
    text_ChestPro = ExComParts::Child<engine::Text>(root, "_Button_ChestRewardBG/Text_Pro");
    image_ChestReward = ExComParts::Child<engine::Image>(root, "_Button_ChestRewardBG/Button_ChestReward");
    recTrans_redChest = child("_Button_ChestRewardBG/Button_ChestReward/_red");
    recTrans_Vfx_CommUI002 = child("_Button_ChestRewardBG/_Vfx_CommUI002");
    exCom_CommunityInfoBtn =
        ExComParts::Wrap<ExComCommunityInfoBtn>(root, "Community/Button_CommunityInfo/ExCom_CommunityInfoBtn");
    exCom_MianTask = ExComParts::Wrap<ExComMianTask>(root, "ExCom_MianTask");
}

void UIMainMenu::OnAwake() {
    SetIsAdaptAnchors(true);
    for (const auto& [group, path] : GroupRoots) {
        engine::Transform* groupRoot = EngineHelper::FindTheChildNode(RootAniTrans(), path);
        dock.GroupToRootTrans[group] = groupRoot;
        if (groupRoot) groupRoot->gameObject()->SetActive(false);
    }
    dock.onGroupRebuilt = [this] { CheckButtonsBg(); };
    if (communityCanvas && RootCanvas()) communityCanvas->SetSortingLayerID(RootCanvas()->sortingLayerID());
    BindClicks();
    RegisterUnlockWaits();
    // Reported first, so the daily task stands before the sign-in in its row.
    SetDaliyTaskButton();
    button_Shop.Show(IsOpen(shopFuncID));
    button_AdsWood.Show(IsOpen(sellWoodsFuncID));
    button_AdsGoods.Show(IsOpen(sellGoodsFuncID));
    SetFragBtn(IsOpen(sellFragFuncID));
    InstanceManager& instances = InstanceManager::Instance();
    // While the entry is not to be shown yet, a wait on ChangeShow is kept. When it fires, the
    // handler removes itself and clears its key, which tells the destructor that nothing is left
    // to remove, then applies the button's rule.
    if (!instances.IsShowMainBtn())
        instanceShowKey_ = instances.ChangeShow.Add([this] {
            InstanceManager::Instance().ChangeShow.Remove(*instanceShowKey_);
            instanceShowKey_.reset();
            SetInstanceBtn();
        });
    if (const auto& install = CommunitySceneSlots::Install()) install();
}

void UIMainMenu::OnShow(const ShowArgs&) {
    if (const auto& show = CommunitySceneSlots::ShowCommunity()) show();
    SetDaliyTaskButton();
    button_Shop.Show(IsOpen(shopFuncID));
    // Joined before the chain, so what its pop-ups change shows at once; a second show
    // without a close joins nothing twice.
    Listen(false);
    Listen(true);
    AudioManager::Instance()->PlayBGM("bg", true, 1);
    OnRefreshButtonState();
    CheckOpen();
    if (exCom_MianTask) exCom_MianTask->SetExCom();
    // Needed although buttons report their own changes: Show stays silent when a button already
    // has the wanted state, so a showing that switches nothing would leave the backgrounds
    // unchecked.
    CheckButtonsBg();
    // The key doubles as a guard: a second show without a close keeps the one handler, where two
    // would count each frame's time twice.
    if (!updateKey_) updateKey_ = GameDriver::Instance()->UpdateEventHandler.Add([this] { OnUpdate(); });
}

// Takes back what OnShow joined. The waits for unlocks and for the instance entry stay, so a
// feature that opens while the page is closed can still reach its button.
void UIMainMenu::OnClose() {
    Listen(false);
    if (updateKey_) GameDriver::Instance()->UpdateEventHandler.Remove(*updateKey_);
    updateKey_.reset();
    if (const auto& close = CommunitySceneSlots::CloseCommunity()) close();
    dock.CollapseAllContentList();
}

// Covers a page destroyed without a close. A manager may already be gone during shutdown, hence
// the HasInstance tests, and a handler left in one that survives would call into a dead page.
UIMainMenu::~UIMainMenu() {
    Listen(false);
    if (updateKey_ && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(*updateKey_);
    if (instanceShowKey_ && InstanceManager::HasInstance()) InstanceManager::Instance().ChangeShow.Remove(*instanceShowKey_);
    if (MsgManager::HasInstance())
        for (const auto& wait : unlockWaits_) MsgManager::Instance().UnRegister(BattleMsg::UnlockFunc, wait);
}

void UIMainMenu::OnUpdate() {
    // With frames of 0.3 s the sum runs 0.3, 0.6, 0.9, 1.2, ticks there and starts again from 0. A
    // single frame of 5 s also gives one tick, so calls of OnTick are no measure of elapsed
    // seconds.
    curTime += engine::Time::deltaTime();
    if (curTime < 1) return;
    // The excess is dropped: ticks fall on frames at least a second apart.
    curTime = 0;
    OnTick();
}

void UIMainMenu::OnClickInstance() {
    SDKHelper::Instance().DotClickBtn("InstanceEntry", Path, button_Instance.button->gameObject()->name(), "");
    UIHud::OpenScreen(InstancePath);
}

void UIMainMenu::SetDaliyTaskButton() {
    dock.SetButtonState(ButtonGroupType::Daily, ButtonType::DaliyTask, IsOpen(daliyTaskFuncID));
}

// Null entries are skipped, but inactive activities are passed on with false as their first field,
// and an empty list is still sent, so the dock also hears of what has ended.
void UIMainMenu::SetCombinationActivityBtn() {
    std::vector<ButtonState> states;
    for (const auto& activity : ZarnetActivityManager::Instance().CombinationActivityList())
        if (activity) states.push_back(ButtonState{activity->IsActive(), activity, ButtonType::CombinationActivity});
    dock.UpdateButtonState(ButtonGroupType::Activity, ButtonType::CombinationActivity, states);
}

// Tests each child's own flag, whatever its parents' state, and stops at the first active one.
// Plain children count too: an active Button_Set alone keeps the upper-right background opaque.
void UIMainMenu::CheckButtonsBg() {
    for (const auto& image : {image_UpperRightBg, image_DownLeftBg, image_UpperLeftBg}) {
        if (!image) continue;
        engine::Transform* node = image->transform();
        bool any = false;
        for (int i = 0; i < node->childCount() && !any; ++i) any = node->GetChild(i)->gameObject()->IsActiveSelf();
        // Only alpha changes, so the tint stays. Deactivating the node instead would hide the
        // buttons as well, since they are its children.
        engine::Color color = image->color();
        color.a = any ? 1.f : 0.f;
        image->SetColor(color);
    }
}

bool UIMainMenu::FixedButton::Showing() const { return button && button->gameObject()->IsActiveSelf(); }
// Returns before `changed` when the button is missing or already in the wanted state, so the
// callback marks a real switch and rules may call this repeatedly.
void UIMainMenu::FixedButton::Show(bool on) const {
    if (!button || button->gameObject()->IsActiveSelf() == on) return;
    button->gameObject()->SetActive(on);
    if (changed) changed();
}
