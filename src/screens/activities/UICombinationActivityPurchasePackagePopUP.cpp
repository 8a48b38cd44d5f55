/*
 * Runs the gift pack pop-up. Opening it takes the activity and an optional callback from the
 * arguments, starts a tick that keeps the countdown current, and fills the list with one cell per
 * pack of the activity's pool. The row scripts are ElementPackageItems objects that receive a
 * pointer to this pop-up. A paid pack goes through the static Complete, which works with or
 * without the pop-up on screen and redraws the rows only while it shows.
 */
#include "screens/activities/UICombinationActivityPurchasePackagePopUP.h"

#include <utility>

#include "config/CombinationActivityConfig.h"
#include "data/items/ItemManager.h"
#include "data/activities/GiftPackByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "screens/activities/ActivityCountdown.h"
#include "screens/activities/ElementPackageItems.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICombinationActivityPurchasePackagePopUP::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    engine::UiRect* list = ExComParts::ChildRect(root, "BG/List");
    loop_List = list ? list->gameObject()->GetComponent<RondixVerticalRect>() : nullptr;
    text_Timer = ExComParts::Child<engine::Text>(root, "BG/Text_Timer");
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    if (!loop_List || !button_Return)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICombinationActivityPurchasePackagePopUP::OnAwake() {
    if (button_Return)
        button_Return->onClick().AddListener(this, &UICombinationActivityPurchasePackagePopUP::OnClickExit);
    // The factory holds a raw pointer to this pop-up, so it must not be called once the pop-up is
    // gone.
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [this] { return std::make_shared<ElementPackageItems>(this); };
}

void UICombinationActivityPurchasePackagePopUP::OnShow(const ShowArgs& args) {
    const auto* bound = ShowArg<std::shared_ptr<ZarnetCombinationActivity>>(args, 0);
    // With a single argument action stays null and callBack is emptied, so a callback left from an
    // earlier showing cannot run.
    const auto* action = args.size() >= 2 ? ShowArg<std::function<void()>>(args, 1) : nullptr;
    activity = bound ? *bound : nullptr;
    callBack = action ? *action : nullptr;
    if (!activity) {
        callBack = nullptr;
        UIManager::Instance().Close(Path);
        return;
    }
    tick_.Start([this] { Update(); });
    // Called by hand so that the countdown is filled at once and does not wait for the first tick.
    Update();
    Refresh();
}

GiftPackByPool* UICombinationActivityPurchasePackagePopUP::Packs() const {
    return activity ? activity->FuncGiftPack() : nullptr;
}

void UICombinationActivityPurchasePackagePopUP::Refresh() {
    if (!loop_List) return;
    const GiftPackByPool* packs = Packs();
    loop_List->ClearCells();
    // Without an activity or a pool the count is 0 and the list stays empty.
    loop_List->totalCount = packs ? static_cast<int>(packs->poolGiftPackList.size()) : 0;
    loop_List->RefillCells(0);
}

void UICombinationActivityPurchasePackagePopUP::Update() {
    ShowActivityCountdown(text_Timer, activity.get());
}

void UICombinationActivityPurchasePackagePopUP::OnClickExit() {
    UIManager::Instance().Close(Path);
    // The exchange empties callBack before the call, so a second press, or a callback that leads
    // back here, finds nothing to run.
    if (std::function<void()> action = std::exchange(callBack, nullptr)) action();
}

void UICombinationActivityPurchasePackagePopUP::OnClose() {
    tick_.Stop();
    if (loop_List) loop_List->ClearCells();
}

UICombinationActivityPurchasePackagePopUP* UICombinationActivityPurchasePackagePopUP::Showing() {
    if (!UIManager::HasInstance()) return nullptr;
    auto* ui = dynamic_cast<UICombinationActivityPurchasePackagePopUP*>(UIManager::Instance().GetUIByName(Path));
    return ui && ui->IsShowing() ? ui : nullptr;
}

void UICombinationActivityPurchasePackagePopUP::Complete(const ZarnetCombinationActivity& owner, PoolGiftPack& pack) {
    // The reward and the event arguments are taken before Purchase changes the pack. The lambda
    // below captures args by value because it runs later and must not depend on owner or pack.
    const ItemManager::ItemCountDic reward = pack.PackReward();
    const CombinationActivityConfig* config = owner.Config();
    const DotArgs args{static_cast<int>(pack.Type()), pack.id, config ? config->ID : 0};
    // Counted before it is credited, and both in this call: quitting with the reward
    // pop-up up leaves the pack neither unpaid nor uncounted.
    pack.Purchase();
    ItemManager::Instance().ClaimAward(reward, [args](const ItemManager::ItemCountDic& granted) {
        SDKHelper::ItemCounts added(granted.begin(), granted.end());
        SDKHelper::Instance().Dot(DotID::CombinationActivityGiftPackPurchase, nullptr, &added, args);
    });
    // Unlike Refresh, this neither clears the list nor starts again from the first row.
    if (UICombinationActivityPurchasePackagePopUP* ui = Showing(); ui && ui->loop_List) ui->loop_List->RefreshCells();
}
