/*
 * Runs two kinds of pop-up: an entry pop-up that leads to an activity's container, and a tips
 * pop-up that shows one block of rules. Each finds its nodes, wires its buttons and reads its
 * arguments at every show. Both entry buttons end in the same close, which hands control back
 * through the callback.
 */
#include "screens/activities/UICombinationActivityPop.h"

#include <algorithm>
#include <utility>

#include "config/CombinationActivityConfig.h"
#include "data/activities/ZarnetActivityManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

void UICombinationActivityPop::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    button_Goto = ExComParts::Child<engine::Button>(RootAniTrans(), "Button_Goto");
    button_Close = ExComParts::Child<engine::Button>(RootAniTrans(), "Button_Close");
    // A missing button is logged and the screen goes on without it, so later uses of either one
    // test it first.
    if (!button_Goto || !button_Close)
        Log::Error(std::string(OwnPath()) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICombinationActivityPop::OnAwake() {
    if (button_Goto) button_Goto->onClick().AddListener(this, &UICombinationActivityPop::OnClickGoto);
    if (button_Close) button_Close->onClick().AddListener(this, &UICombinationActivityPop::OnClickClose);
}

void UICombinationActivityPop::OnShow(const ShowArgs& args) {
    const auto* bound = ShowArg<std::shared_ptr<ZarnetCombinationActivity>>(args, 0);
    const auto* action = args.size() >= 2 ? ShowArg<std::function<void()>>(args, 1) : nullptr;
    // Both members are overwritten at each show, so an argument left out clears what an earlier
    // show stored.
    activity = bound ? *bound : nullptr;
    callBack = action ? *action : nullptr;
}

void UICombinationActivityPop::OnClickClose() {
    UIManager::Instance().Close(OwnPath());
    // The member is emptied before the call, so a second click, or a callback that leads back
    // here, finds nothing to run.
    if (std::function<void()> action = std::exchange(callBack, nullptr)) action();
}

void UICombinationActivityPop::OnClickGoto() {
    const auto& list = ZarnetActivityManager::Instance().CombinationActivityList();
    const CombinationActivityConfig* row = activity ? activity->Config() : nullptr;
    // A non-null row implies a non-null activity, so the row test must come first. The pop-up
    // holds its own reference to the activity, which does not prove that the manager still lists
    // it.
    if (row && activity->IsActive() && std::find(list.begin(), list.end(), activity) != list.end()) {
        const std::string button = button_Goto ? button_Goto->gameObject()->name() : std::string();
        SDKHelper::Instance().DotClickBtn("CombinationActivityEntryPop", OwnPath(), button, std::to_string(row->ID));
        // A server row may name the container: it opens only as a registered screen.
        UIManager::Instance().ShowFromRow(row->UI, OwnPath(), {activity});
    }
    // Reached whether or not a container was opened, so the caller's chain continues either way.
    OnClickClose();
}

void UICombinationActivityTipsPop::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    for (int kind = 0; kind < Kinds; ++kind)
        recTrans_Tips[kind] = ExComParts::ChildRect(root, "Tips/Tip_" + std::to_string(kind));
    button_Goto = ExComParts::Child<engine::Button>(root, "Button_Goto");
    button_Close = ExComParts::Child<engine::Button>(root, "Button_Close");
    if (!button_Close) Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICombinationActivityTipsPop::OnAwake() {
    if (button_Goto) button_Goto->onClick().AddListener(this, &UICombinationActivityTipsPop::OnClickClose);
    if (button_Close) button_Close->onClick().AddListener(this, &UICombinationActivityTipsPop::OnClickClose);
}

void UICombinationActivityTipsPop::OnShow(const ShowArgs& args) {
    const int* kind = ShowArg<int>(args, 0);
    // Sets each block at every show, so one left on by an earlier kind goes off. With no argument,
    // or with 6, all are hidden.
    for (int n = 0; n < Kinds; ++n)
        if (recTrans_Tips[n]) recTrans_Tips[n]->gameObject()->SetActive(kind && *kind == n);
}

void UICombinationActivityTipsPop::OnClickClose() { UIManager::Instance().Close(Path); }
