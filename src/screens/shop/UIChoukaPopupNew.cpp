/*
 * Turns the draw results one by one through a chain of callbacks. OnShow starts the "Fly"
 * animation, whose end calls NextCard; each card receives NextCard as its own callback, and the
 * RecruitNewRoleUIClose message enters the same method. curIndex is the next card to turn, isJump
 * is handed to the cards once the player skips, and ended marks the state in which the return
 * button may close the screen.
 */
#include "screens/shop/UIChoukaPopupNew.h"

#include <algorithm>

#include "framework/BattleMsg.h"
#include "framework/TimeTools.h"
#include "screens/shop/ShopPopups.h"
#include "ui/widgets/ExComParts.h"
#include "ui/popups/UIHud.h"

using namespace NuvoFramework::UI::Base;

// The handler and the delayed call both refer to this object, so neither may outlive it. The
// manager can be gone before the screen is, hence the HasInstance check.
UIChoukaPopupNew::~UIChoukaPopupNew() {
    if (MsgManager::HasInstance()) MsgManager::Instance().UnRegister(BattleMsg::RecruitNewRoleUIClose, nextHandler);
    TimeTools::StopDelayPlayFunc(returnDelay);
}

void UIChoukaPopupNew::FindMember() {
    ShopPopups::SetPopUpType(*this, UIFlag::Fix);
    engine::UiRect* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "Button_Return");
    recTrans_Jump = ExComParts::ChildRect(root, "_Jump");
    recTrans_Continue = ExComParts::ChildRect(root, "_Continue");
    for (int i = 0; i < CardCount; ++i)
        exCom_Cards[static_cast<std::size_t>(i)] =
            ExComParts::Wrap<ExComChoukaFragNew>(root, "Fly_Card/exCom_ChoukaFragNew (" + std::to_string(i) + ")");
    anims = AnimationManager::GetAllAnim(root ? root->gameObject() : nullptr);
}

void UIChoukaPopupNew::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIChoukaPopupNew::OnClickReturn);
}

void UIChoukaPopupNew::OnShow(const ShowArgs& args) {
    TimeTools::StopDelayPlayFunc(returnDelay);
    ExComParts::Show(button_Return, true);
    // Removing the handler first keeps a repeated show from registering it twice, which would
    // advance two cards for one message.
    MsgManager::Instance().UnRegister(BattleMsg::RecruitNewRoleUIClose, nextHandler);
    MsgManager::Instance().Register(BattleMsg::RecruitNewRoleUIClose, nextHandler);
    isJump = false;
    ended = false;
    ExComParts::Show(recTrans_Jump, true);
    ExComParts::Show(recTrans_Continue, false);
    NewData = ShopPopups::ArgAt<Results>(args, 0);
    curIndex = 0;
    for (auto& card : exCom_Cards)
        if (card) AnimationManager::Stop(card->anims);
    AnimationManager::StopSelf(anims, "Fly");
    UIManager::Instance().Close(UIHud::Path, false, true);
    AnimationManager::Restart(anims, "Fly", [this] { NextCard(); });
}

void UIChoukaPopupNew::NextCard(MsgArgs*) {
    // With 7 results 7 cards are turned; with 12 the limit is the 10 cards there are. An empty
    // list goes straight to the ending below.
    const int shown = std::min<int>(CardCount, static_cast<int>(NewData.size()));
    if (curIndex < shown) {
        const auto& [result, isNew] = NewData[static_cast<std::size_t>(curIndex)];
        ExComChoukaFragNew* card = exCom_Cards[static_cast<std::size_t>(curIndex)].get();
        // Advanced before the card is set, because its callback may run at once and re-enter this
        // method, which would otherwise set the same card again.
        ++curIndex;
        if (card) card->SetExCom(result.ID, result.Num, isNew, isJump, false, [this] { NextCard(); });
        else NextCard();
        return;
    }
    // A message or callback that arrives after the last card must not play the ending a second
    // time.
    if (ended) return;
    ended = true;
    isJump = true;
    // Hidden for ReturnDelay seconds, so a click meant to skip the last card does not close the
    // results.
    ExComParts::Show(button_Return, false);
    returnDelay = TimeTools::DelayPlayFunction(ReturnDelay, [this] { ExComParts::Show(button_Return, true); });
    AnimationManager::Restart(anims, "title");
    ExComParts::Show(recTrans_Jump, false);
    ExComParts::Show(recTrans_Continue, true);
}

// The first click skips and a later one leaves. Between the two, while cards are still turning,
// clicks have no effect.
void UIChoukaPopupNew::OnClickReturn() {
    if (!isJump) {
        isJump = true;
        ExComParts::Show(recTrans_Jump, false);
        ExComParts::Show(recTrans_Continue, true);
        AnimationManager::Complete(anims, "Fly");
        // curIndex is already one past the card being turned: at 4 the current card is 3. Before
        // the first card it is 0, and the clamp turns -1 into 0.
        const int current = std::clamp(curIndex - 1, 0, CardCount - 1);
        // The button stays hidden until the ending in NextCard brings it back after its delay.
        ExComParts::Show(button_Return, false);
        if (ExComChoukaFragNew* card = exCom_Cards[static_cast<std::size_t>(current)].get()) card->QuastEndAni();
        return;
    }
    if (!ended) return;
    CloseCards();
    UIManager::Instance().Close(Path, false, true);
    UIHud::OpenScreen(UIHud::Path);
}

void UIChoukaPopupNew::CloseCards() {
    for (auto& card : exCom_Cards)
        if (card) card->CloseExCom();
}

void UIChoukaPopupNew::OnClose() {
    MsgManager::Instance().UnRegister(BattleMsg::RecruitNewRoleUIClose, nextHandler);
    TimeTools::StopDelayPlayFunc(returnDelay);
    CloseCards();
}
