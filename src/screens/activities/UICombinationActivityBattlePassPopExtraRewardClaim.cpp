/*
 * Shows pass rewards in one of two modes, chosen each time the screen opens: a claim of what is
 * still unclaimed from the cap on, or a preview of the last row with no claim button. The
 * activity, level config and callback come from the show arguments, and the pass is reached
 * through the activity whenever it is needed. Claiming marks the rows on the pass first, merges
 * what they give into one list and credits that list in a single call. Both buttons leave through
 * the same exit, which closes the screen before it runs the callback.
 */
#include "screens/activities/UICombinationActivityBattlePassPopExtraRewardClaim.h"

#include <utility>

#include "config/ActivityPassRewardConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "data/items/ItemManager.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UICombinationActivityBattlePassPopExtraRewardClaim::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    button_Claim = ExComParts::Child<engine::Button>(root, "BG/Button_Claim");
    text_ClaimTitle = ExComParts::Child<engine::Text>(root, "BG/Text_ClaimTitle");
    text_PreviewTitle = ExComParts::Child<engine::Text>(root, "BG/Text_PreviewTitle");
    // A missing node is logged and the screen carries on, which is why later code tests these
    // pointers before it dereferences them.
    if (!button_Return || !button_Claim || !text_PreviewTitle)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICombinationActivityBattlePassPopExtraRewardClaim::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UICombinationActivityBattlePassPopExtraRewardClaim::OnClickExit);
    if (button_Claim) button_Claim->onClick().AddListener(this, &UICombinationActivityBattlePassPopExtraRewardClaim::OnClickClaim);
    rewardList.Bind<ElementCombinationActivityBattlePassPopPreviewReward>(RootAniTrans(), "BG/Scroll View", false);
}

// Null when no activity is bound, as after OnClose, so callers test the result before use.
PassRewardByPool* UICombinationActivityBattlePassPopExtraRewardClaim::Pass() const {
    return activity ? activity->FuncPassReward() : nullptr;
}

// Argument 1, the pass record, is not read here; Pass() finds it through the activity instead.
void UICombinationActivityBattlePassPopExtraRewardClaim::OnShow(const ShowArgs& args) {
    const auto* bound = ShowArg<std::shared_ptr<ZarnetCombinationActivity>>(args, 0);
    // The table hands out its rows unqualified; either form is the row.
    const auto* levels = ShowArg<const ActivityPassRewardConfig*>(args, 2);
    const auto* plainLevels = ShowArg<ActivityPassRewardConfig*>(args, 2);
    const auto* action = ShowArg<std::function<void()>>(args, 3);
    activity = bound ? *bound : nullptr;
    activityPassRewardLevelConfig = levels ? *levels : plainLevels ? *plainLevels : nullptr;
    callBack = action ? *action : nullptr;
    const PassRewardByPool* pass = Pass();
    // The size test turns away a call with three arguments even when its activity and config are
    // good.
    if (args.size() < 4 || !pass || !activityPassRewardLevelConfig) {
        UIManager::Instance().Close(Path);
        return;
    }
    // The cap serves as a zero-based row index: with a cap of 30, the rows at index 30 and above
    // count and index 29 does not.
    const int cap = activityPassRewardLevelConfig->TaskMaxLevel;
    allRewards.clear();
    const bool claim = pass->HasRewardUnClaim(cap);
    if (claim) {
        AddPassRewardItems(allRewards, pass->GetFreeAllRewards(true, cap));
        for (int tier : {0, 1}) AddPassRewardItems(allRewards, pass->GetIapPackAllRewards(tier, true, cap));
    } else {
        // Starting at the last index leaves just that row to show: with 32 rows, last is 31.
        const int last = static_cast<int>(pass->poolPassRewardList.size()) - 1;
        AddPassRewardItems(allRewards, pass->GetFreeAllRewards(false, last));
        for (int tier : {0, 1}) AddPassRewardItems(allRewards, pass->GetIapPackAllRewards(tier, false, last));
        if (text_PreviewTitle)
            text_PreviewTitle->SetText(Formula::FormatLanguage(PreviewTitleText, activityPassRewardLevelConfig->ExpPerLevel));
    }
    ExComParts::Show(button_Claim, claim);
    ExComParts::Show(text_ClaimTitle, claim);
    ExComParts::Show(text_PreviewTitle, !claim);
    rewardList.Show(PassPopRewardList::Counts(allRewards), true);
}

void UICombinationActivityBattlePassPopExtraRewardClaim::OnClickClaim() {
    PassRewardByPool* pass = Pass();
    if (!pass || !activityPassRewardLevelConfig) return;
    const int cap = activityPassRewardLevelConfig->TaskMaxLevel;
    // The list still holds what OnShow displayed; without this the claimed items would be added on
    // top of it and credited twice.
    allRewards.clear();
    PassRewardItems claimed;
    // The free track is claimed here and the two paid tiers in the loop. All three calls share one
    // buffer that is added after each, so this relies on ClaimAllRewards refilling it, not
    // appending to it.
    pass->ClaimAllRewards(nullptr, true, 0, claimed, cap);
    AddPassRewardItems(allRewards, claimed);
    for (int tier : {0, 1}) {
        pass->ClaimAllRewards(nullptr, false, tier, claimed, cap);
        AddPassRewardItems(allRewards, claimed);
    }
    const PoolPassReward* last = pass->GetPoolPassReward(static_cast<int>(pass->poolPassRewardList.size()) - 1);
    // This is the id of the pass's last row, whichever rows were claimed; 0 stands for no row.
    const int lastId = last ? last->id : 0;
    const CombinationActivityConfig* config = activity->Config();
    const int configId = config ? config->ID : 0;
    // Credited beside the claim marks, so one save pass holds both.
    ItemManager::Instance().ClaimAward(allRewards, [lastId, configId](const ItemManager::ItemCountDic& granted) {
        // This can run after the screen has closed and dropped its activity, so the lambda
        // captures two plain numbers and not the screen.
        SDKHelper::ItemCounts added(granted.begin(), granted.end());
        SDKHelper::Instance().Dot(DotID::CombinationActivityPassRewardClaim, nullptr, &added, {lastId, -1, configId});
    });
    OnClickExit();
}

// The callback is copied to a local first, so it stays alive while it runs even if it opens this
// screen again and OnShow replaces the member.
void UICombinationActivityBattlePassPopExtraRewardClaim::OnClickExit() {
    UIManager::Instance().Close(Path);
    if (std::function<void()> action = callBack) action();
}

// Lets go of the shared activity so that a closed screen doesn't keep it alive.
void UICombinationActivityBattlePassPopExtraRewardClaim::OnClose() {
    activity = nullptr;
    activityPassRewardLevelConfig = nullptr;
}
