/*
 * Offers up to three cards and closes itself when none can be sold. OnShow takes the exit action
 * and the allowed ids, decides card by card what to show, then lays the content out and may ask
 * for the community button to be hidden. While the ad-free privilege is missing it also listens
 * for purchases, and OnIAPPurchased exits once one has brought it. Exit runs the action and
 * requests the close; OnClose undoes the subscriptions and the hiding.
 */
#include "screens/offers/UIMonthlyCardPopup.h"

#include <algorithm>
#include <utility>

#include "config/MonthlyCardConfig.h"
#include "data/account/OpenFuncManager.h"
#include "data/offers/AdFreeManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "engine/ui/LayoutPass.h"
#include "engine/ui/SizeFitter.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "ui/core/CommunitySceneSlots.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr const char* ContentPath = "BG/Scroll View/Viewport/Content/";

void BroadcastBuildUI(bool open) {
    MsgArgs args(MsgArgs::Array{open});
    MsgManager::Instance().Broadcast(BattleMsg::OpenOrCloseBuildUI, &args);
}

}  // namespace

UIMonthlyCardPopup::~UIMonthlyCardPopup() {
    // A registered handler bound to this object must not outlive it; the check avoids reaching for
    // a message manager already destroyed at shutdown.
    if (MsgManager::HasInstance()) ListenPurchase(false);
}

void UIMonthlyCardPopup::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle, UIFlag::Fix);
    engine::Transform* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    scrollView = ExComParts::Child<engine::ScrollView>(root, "BG/Scroll View");
    for (std::size_t k = 0; k < exCom_MonthlyCardPops.size(); ++k)
        exCom_MonthlyCardPops[k] =
            ExComParts::Wrap<ExComMonthlyCardPop>(root, std::string(ContentPath) + "ExCom_MonthlyCardPop (" + std::to_string(k) + ")");
    exCom_ADCard = ExComParts::Wrap<ExComADCard>(root, std::string(ContentPath) + "ExCom_ADCard");
    if (!button_Return || !exCom_MonthlyCardPops[0] || !exCom_MonthlyCardPops[1] || !exCom_ADCard)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMonthlyCardPopup::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIMonthlyCardPopup::Exit);
}

bool UIMonthlyCardPopup::Offered(int id) const { return std::find(cardIds.begin(), cardIds.end(), id) != cardIds.end(); }

void UIMonthlyCardPopup::OnShow(const ShowArgs& args) {
    const auto* action = ShowArg<std::function<void()>>(args, 0);
    closeCallBack = action ? *action : nullptr;
    MonthlyCardManager& cards = MonthlyCardManager::Instance();
    const std::vector<int>& slots = cards.MonthlyCardIDList;
    const auto* offered = ShowArg<std::vector<int>>(args, 1);
    cardIds = offered ? *offered : slots;
    // A slot beyond the end of the list reads as -1 instead of indexing out of range.
    auto idAt = [&slots](std::size_t s) { return s < slots.size() ? slots[s] : -1; };
    OpenFuncManager& funcs = OpenFuncManager::Instance();
    bool any = false;
    for (std::size_t k = 0; k < exCom_MonthlyCardPops.size(); ++k) {
        ExComMonthlyCardPop* pop = exCom_MonthlyCardPops[k].get();
        if (!pop) continue;
        // Sales cards use slots 1 and 2, so k = 0 reads slots[1]; the ad-free card follows in slot
        // 3.
        const int slot = static_cast<int>(k) + 1;
        const int id = idAt(static_cast<std::size_t>(slot));
        const bool shown =
            cards.IsFuncOpenCard(slot) && Offered(id) && cards.IsCanBuy(id) && !cards.IsSeverConfigHide(slot);
        ExComParts::Show(pop->recTrans, shown);
        if (shown) pop->SetExCom(id, nullptr);
        any = any || shown;
    }
    if (exCom_ADCard) {
        bool shown = false;
        // A player who already has the privilege gets neither the card nor the listener. Without
        // it the listener is set even if the card is not shown, as another purchase may end the
        // need for it.
        if (!AdFreeManager::Instance().HasFreeAdPrivilege()) {
            const int id = idAt(ADCardSlot);
            const auto* row = id >= 0 ? MonthlyCardConfig::GetConfigByID(id) : nullptr;
            shown = Offered(id) && row && funcs.IsFuncOpen(row->FuncID) && cards.IsCanBuy(id);
            if (shown) exCom_ADCard->SetExCom(id, nullptr);
            ListenPurchase(true);
        }
        ExComParts::Show(exCom_ADCard->recTrans, shown);
        any = any || shown;
    }
    // Leaves before the broadcast below, so hidBuildUI stays false and OnClose sends no unmatched
    // request to show the button again.
    if (!any) {
        Exit();
        return;
    }
    // Showing and hiding cards changes the content's size, so the layout is rebuilt now, inactive
    // fitters included, before the scroll position is set to the top.
    if (engine::Transform* root = RootAniTrans())
        for (engine::SizeFitter* fitter : root->gameObject()->GetComponentsInChildren<engine::SizeFitter>(true))
            engine::LayoutPass::ForceRebuildLayoutImmediate(dynamic_cast<engine::UiRect*>(fitter->transform()));
    if (scrollView) scrollView->SetVerticalPosition(1);
    const auto& sortingTop = CommunitySceneSlots::IsCommunityBtnSortingTop();
    hidBuildUI = sortingTop && sortingTop();
    if (hidBuildUI) BroadcastBuildUI(false);
}

void UIMonthlyCardPopup::OnIAPPurchased(MsgArgs*) {
    // The message comes for purchases of other products too, so the privilege decides. Listening
    // stops before Exit, so further purchases during the close do not come back here.
    if (!AdFreeManager::Instance().HasFreeAdPrivilege()) return;
    ListenPurchase(false);
    Exit();
}

void UIMonthlyCardPopup::ListenPurchase(bool on) {
    // Dropping the old registration first keeps it single when the pop-up is shown again while
    // still listening.
    if (listeningPurchase_) MsgManager::Instance().UnRegister(BattleMsg::IAPPurchased, purchased_);
    listeningPurchase_ = on;
    if (on) MsgManager::Instance().Register(BattleMsg::IAPPurchased, purchased_);
}

void UIMonthlyCardPopup::Exit() {
    // Taking the action out before calling it makes it run at most once per showing, even if it
    // calls Exit itself.
    if (std::function<void()> action = std::exchange(closeCallBack, nullptr)) action();
    UIManager::Instance().Close(Path);
}

void UIMonthlyCardPopup::ExitIfLoaded() {
    if (auto* ui = dynamic_cast<UIMonthlyCardPopup*>(UIManager::Instance().GetUIByName(Path))) ui->Exit();
}

void UIMonthlyCardPopup::OnClose() {
    ListenPurchase(false);
    // Hidden cards keep no subscription while the pop-up is away.
    for (auto& pop : exCom_MonthlyCardPops)
        if (pop) pop->CloseExCom();
    if (exCom_ADCard) exCom_ADCard->CloseExCom();
    // Sent only if this showing hid the button, so each false is paired with one true.
    if (hidBuildUI) BroadcastBuildUI(true);
    hidBuildUI = false;
}
