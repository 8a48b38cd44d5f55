/*
 * Fills in the rating pop-up, the chest-task pop-up and the shell screens. FindMember looks the
 * nodes up under the animated root and sets how touches pass through, OnAwake binds the buttons
 * that were found, and OnShow brings the contents up to date, so the lookup has to come before the
 * binding. Shell screens share one close path: a subclass sets exitButton, and ShellPopUp binds it
 * and closes whatever OwnPath names. The placeholder pages also remember in isShow whether the top
 * bar has to come back.
 */
#include <string>

#include "config/StageTreasureChestTaskConfig.h"
#include "data/account/AccountManager.h"
#include "data/progression/StageTreasureChestTaskManager.h"
#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"
#include "screens/settings/ShellScreens.h"
#include "screens/settings/UIScore.h"
#include "screens/settings/UIStageTreasureChest.h"
#include "ui/widgets/ExComParts.h"
#include "ui/widgets/ExObj/ExObjPhysBtn.h"
#include "ui/core/MainMenuBtsTP.h"
#include "ui/core/PopUpType.h"
#include "ui/core/ScreenRegistration.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Takes the path from the class itself, so the path used to register a screen and the one used to
// close it cannot drift apart.
template <class T>
int Regist(const std::string& className) {
    return RegistScreenAt(T::Path, className);
}

// A null root gives null, so a screen without its animated root ends up with empty references,
// which the handlers below test for.
engine::Transform* Node(engine::Transform* root, const std::string& path) {
    return root ? EngineHelper::FindTheChildNode(root, path) : nullptr;
}

}  // namespace

int UIScore::RegistSystem(const std::string& className) { return Regist<UIScore>(className); }

void UIScore::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    // Star nodes count from zero, "_Star (0)" to "_Star (4)", and the array index is the same
    // number. The rectangle and the button sit on the star node itself, the filled centre on its
    // child.
    for (int i = 0; i < StarCount; ++i) {
        const std::string star = "Image/_Star (" + std::to_string(i) + ")";
        recTrans_StarArray[i] = ExComParts::ChildRect(root, star);
        button_StarArray[i] = ExComParts::Child<engine::Button>(root, star);
        image_CenterArray[i] = ExComParts::Child<engine::Image>(root, star + "/Image_Center");
    }
    button_No = ExComParts::Child<engine::Button>(root, "Image/Button_No");
}

void UIScore::OnAwake() {
    if (button_No) button_No->onClick().AddListener(this, &UIScore::OnClickClose);
    // The index is captured by value so that each star keeps its own number; a reference would
    // point at a loop variable that is gone by the time of the tap.
    for (int i = 0; i < StarCount; ++i)
        if (button_StarArray[i]) button_StarArray[i]->onClick().AddListener([this, i] { OnClickStar(i); });
}

// A tap leaves its stars filled when the screen closes, so they are cleared here or the next show
// would start with the old rating.
void UIScore::OnShow(const ShowArgs&) {
    for (const auto& center : image_CenterArray) ExComParts::Show(center, false);
}

// Fills by index, so a tap on star 2 shows centres 0, 1 and 2 and hides 3 and 4. The members are
// still used after Close, so closing must not destroy the screen on the spot.
void UIScore::OnClickStar(int index) {
    for (int j = 0; j < StarCount; ++j) ExComParts::Show(image_CenterArray[j], j <= index);
    UIManager::Instance().Close(Path);
    // The index is zero-based: star 4 gives 4 + 1 == 5 and calls the hook, star 3 gives 4 and does
    // not. The call is virtual, so a subclass can watch or replace it.
    if (index + 1 == StarCount) OnClickYes();
}

void UIScore::OnClickYes() { AccountManager::Instance().ScoreEnd(); }

void UIScore::OnClickClose() { UIManager::Instance().Close(Path); }

int UIStageTreasureChest::RegistSystem(const std::string& className) {
    return Regist<UIStageTreasureChest>(className);
}

void UIStageTreasureChest::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    button_Return = Child<engine::Button>(root, "Img_BG/Img_TitleBG/Button_Return");
    text_TaskName = Child<engine::Text>(root, "Img_BG/Text_TaskName");
    slider_Progress = Child<engine::Slider>(root, "Img_BG/Progress");
    text_ProgressDetail = Child<engine::Text>(root, "Img_BG/Progress/ProgressDetail");
    image_Chest1 = Child<engine::Image>(root, "Img_BG/Img_ChestBG/Image_Chest1");
    image_Chest2 = Child<engine::Image>(root, "Img_BG/Img_ChestBG/Image_Chest2");
    button_Action = Child<engine::Button>(root, "Img_BG/BtnAction");
}

void UIStageTreasureChest::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIStageTreasureChest::OnClickExit);
    if (button_Action) button_Action->onClick().AddListener(this, &UIStageTreasureChest::OnClickAction);
}

// Listens for task changes only while shown. The direct refresh is needed because the event
// reports later changes, not the state at opening.
void UIStageTreasureChest::OnShow(const ShowArgs&) {
    StageTreasureChestTaskManager::Instance().OnTaskDataChanged.Add(this, &UIStageTreasureChest::OnRefresh);
    OnRefresh();
}

// Must remove the same object and method that OnShow added; otherwise a closed screen would go on
// refreshing, and each new show would add to the listeners.
void UIStageTreasureChest::OnClose() {
    StageTreasureChestTaskManager::Instance().OnTaskDataChanged.Remove(this, &UIStageTreasureChest::OnRefresh);
}

// With no current task, or a task without a config row, it returns early and the widgets keep what
// they showed before. For a task at 30 of 100 the slider gets 0.3 and the detail text "30/100".
void UIStageTreasureChest::OnRefresh() {
    const auto& task = StageTreasureChestTaskManager::Instance().curTask;
    const StageTreasureChestTaskConfig* config = task ? task->Config() : nullptr;
    if (!config) return;
    if (text_TaskName) text_TaskName->SetText(task->TaskDesc());
    if (slider_Progress) slider_Progress->SetValue(task->CurProValue());
    if (text_ProgressDetail) text_ProgressDetail->SetText(task->CurProStr());
    // Exactly one chest picture shows: type 1 picks the first, and any other type falls to the
    // second.
    const bool first = config->Type == 1;
    ExComParts::Show(image_Chest1, first);
    ExComParts::Show(image_Chest2, !first);
}

// Closes first, then asks the main menu to change tab. The tab travels as item 0 of the message,
// and a listener has to read it with the exact type stored, an int. The arguments live on the
// stack, so they are valid only during the broadcast.
void UIStageTreasureChest::OnClickAction() {
    UIManager::Instance().Close(Path);
    MsgArgs args(MsgArgs::Array{MainMenuBtsTP::Level});
    MsgManager::Instance().Broadcast(BattleMsg::MainMenuBtnsSwith, &args);
}

void UIStageTreasureChest::OnClickExit() { UIManager::Instance().Close(Path); }

// Relies on the subclass having set exitButton in FindMember. An overlay that leaves it empty gets
// no close handler.
void ShellPopUp::OnAwake() {
    if (exitButton) exitButton->onClick().AddListener(this, &ShellPopUp::OnClickExit);
}

// OwnPath is virtual, so this one handler closes whichever screen it was bound for.
void ShellPopUp::OnClickExit() { UIManager::Instance().Close(OwnPath()); }

int UIMoneyPack::RegistSystem(const std::string& className) { return Regist<UIMoneyPack>(className); }

void UIMoneyPack::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    contents = Node(root, "_Contents");
    layoutDot = Node(root, "AnimPoint/_LayoutDot");
    button_ArrowLeft = Child<engine::Button>(root, "AnimPoint/_ArrowLeft");
    button_ArrowRight = Child<engine::Button>(root, "AnimPoint/_ArrowRight");
    // Shared prefix of the offer's nodes. The timer sits one level higher, directly under Layout,
    // and so does not use it.
    const std::string obj = "AnimPoint/Layout/Obj/";
    button_Buy = Child<engine::Button>(root, obj + "_BuyButton");
    text_Price = Child<engine::Text>(root, obj + "_BuyButton/Text_Price");
    sellOff = Node(root, obj + "_BuyButton/_SellOff");
    text_SellOff = Child<engine::Text>(root, obj + "_BuyButton/_SellOff/zhekou/Text_SellOff");
    unlockText = Node(root, obj + "_UnlockText");
    expireText = Node(root, obj + "_ExpireText");
    purchasedText = Node(root, obj + "_PurchasedText");
    notReadyText = Node(root, obj + "_NotReadyText");
    laterText = Node(root, obj + "_LaterText");
    button_Timer = Child<engine::Button>(root, "AnimPoint/Layout/_Timer");
    text_Timer = Child<engine::Text>(root, "AnimPoint/Layout/_Timer/Text_Timer");
    exitButton = Child<engine::Button>(root, "AnimPoint/Button_Exit");
    // The pages hang under "_Contents", outside "AnimPoint", and are numbered from "_Content (0)"
    // to "_Content (2)". The array's size sets how many are looked up.
    for (std::size_t i = 0; i < pages.size(); ++i) pages[i] = Node(root, "_Contents/_Content (" + std::to_string(i) + ")");
}

int UIMoppingPopup::RegistSystem(const std::string& className) { return Regist<UIMoppingPopup>(className); }

// Both are defined here because the header only forward-declares ExObjPhysBtn, and a unique_ptr
// needs the complete type to delete what it owns. Defaulting them in the header would break files
// that include it alone.
UIMoppingPopup::UIMoppingPopup() = default;
UIMoppingPopup::~UIMoppingPopup() = default;

void UIMoppingPopup::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    using ExComParts::Child;
    exitButton = Child<engine::Button>(root, "Button_Return");
    text_Name = Child<engine::Text>(root, "Text_Name");
    text_Des = Child<engine::Text>(root, "Des");
    text_RewardNum = Child<engine::Text>(root, "RewardNum");
    moppingUPButtons = Node(root, "_MoppingUPButtons");
    exObj_MoppingUP1 = ExComParts::Wrap<ExObjPhysBtn>(root, "_MoppingUPButtons/MoppingUP1");
    exObj_MoppingUP99 = ExComParts::Wrap<ExObjPhysBtn>(root, "_MoppingUPButtons/MoppingUP99");
}

// Shared by the placeholder pages, which all keep their return button directly under the animated
// root. An override has to call this or the page loses its close button.
void UIFakePage::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    exitButton = ExComParts::Child<engine::Button>(RootAniTrans(), "Button_Return");
}

void UIFakePage::OnShow(const ShowArgs&) {
    // Reset first, because the same page can be shown again after the bar was unloaded, and an old
    // true would make OnClose load it.
    isShow = false;
    UIManager& screens = UIManager::Instance();
    // The lookup gives null for a bar that is not loaded, so nothing is loaded here. The showing
    // state has to be read before Close changes it; a bar that is loaded but hidden gives false
    // and stays hidden afterwards.
    if (const IBaseUI* hud = screens.GetUIByName(HudPath)) {
        isShow = hud->IsShowing();
        screens.Close(HudPath);
    }
}

// Sits in OnClose rather than in the button handler, so the bar returns however the page was
// closed.
void UIFakePage::OnClose() {
    if (isShow) UIManager::Instance().Show(HudPath);
}

int UIFake_Denglu::RegistSystem(const std::string& className) { return Regist<UIFake_Denglu>(className); }

int UIFake_House::RegistSystem(const std::string& className) { return Regist<UIFake_House>(className); }

void UIFake_House::FindMember() {
    // Sets the pop-up type and the return button; only the title is this page's own.
    UIFakePage::FindMember();
    text_TitleName = ExComParts::Child<engine::Text>(RootAniTrans(), "Content/Image_TitleBG/Text_TitleName");
}

int UIFake_Huiyi::RegistSystem(const std::string& className) { return Regist<UIFake_Huiyi>(className); }

int UISceneLiveBroadcast::RegistSystem(const std::string& className) {
    return Regist<UISceneLiveBroadcast>(className);
}

// Leaves exitButton empty, so the inherited OnAwake binds nothing and the overlay has to be closed
// by path from elsewhere.
void UISceneLiveBroadcast::FindMember() { SetPopUpType(*this, UITransparentEnum::PenetratingBlank); }
