/*
 * Sells pass levels for diamonds: the player picks a target level, sees its price and rewards, and
 * pays. The level held on opening and the selected level drive everything, and their difference is
 * the count in the input field. The plus and minus buttons and typed input all go through Select,
 * which starts a roll and blocks further changes until RollEnd redraws the screen. A purchase adds
 * the exp, takes the diamonds and closes; too few diamonds lead to the buying screen instead.
 */
#include "screens/activities/UICombinationActivityBattlePassPopPurchaseLv.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "config/ActivityPassRewardConfig.h"
#include "config/CombinationActivityConfig.h"
#include "data/items/ItemManager.h"
#include "data/activities/ActivityPassLevels.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/math/NumberText.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/popups/UIHud.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

/// A whole decimal number filling all of `text`.
std::optional<long long> WholeNumber(const std::string& text) {
    long long n = 0;
    const char* end = text.data() + text.size();
    auto [at, ec] = std::from_chars(text.data(), end, n);
    // "12a" stops before the end and is refused, as are empty text and a number too big for long
    // long. "-3" does parse; OnInputChanged raises it to 1.
    if (ec != std::errc() || at != end || text.empty()) return std::nullopt;
    return n;
}

}  // namespace

void UICombinationActivityBattlePassPopPurchaseLv::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    text_CurLv = ExComParts::Child<engine::Text>(root, "BG/Text_CurLv");
    recTrans_Roll = ExComParts::ChildRect(root, "BG/_RollMask/_Roll");
    for (std::size_t i = 0; i < text_RollLv.size(); ++i)
        text_RollLv[i] = ExComParts::Child<engine::Text>(root, "BG/_RollMask/_Roll/Text_Lv" + std::to_string(i));
    button_Minus = ExComParts::Child<engine::Button>(root, "BG/Button_Minus");
    button_Plus = ExComParts::Child<engine::Button>(root, "BG/Button_Plus");
    input_Num = ExComParts::Child<engine::InputField>(root, "BG/InputField_Num");
    button_Purchase = ExComParts::Child<engine::Button>(root, "BG/Button_Purchase");
    text_Price = ExComParts::Child<engine::Text>(root, "BG/Button_Purchase/Text_Price");
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    if (!recTrans_Roll || !input_Num || !button_Purchase || !button_Return)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UICombinationActivityBattlePassPopPurchaseLv::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UICombinationActivityBattlePassPopPurchaseLv::OnClickClose);
    if (button_Minus) button_Minus->onClick().AddListener(this, &UICombinationActivityBattlePassPopPurchaseLv::OnClickMinus);
    if (button_Plus) button_Plus->onClick().AddListener(this, &UICombinationActivityBattlePassPopPurchaseLv::OnClickPlus);
    if (button_Purchase)
        button_Purchase->onClick().AddListener(this, &UICombinationActivityBattlePassPopPurchaseLv::OnClickPurchase);
    if (input_Num) input_Num->onValueChanged().Add(this, &UICombinationActivityBattlePassPopPurchaseLv::OnInputChanged);
    if (recTrans_Roll) {
        rollAnims = AnimationManager::GetOwnAnim(recTrans_Roll->gameObject());
        // Either roll may finish, so both report to RollEnd, whose inAni test makes a surplus call
        // harmless.
        for (std::size_t i = 0; i < rollAnims.size() && i < 2; ++i)
            rollAnims[i]->tween().OnComplete([this] { RollEnd(); });
    }
    rewards.Bind<ElementCombinationActivityBattlePassPopPurchaseReward>(RootAniTrans(), "BG/Scroll View", true);
}

void UICombinationActivityBattlePassPopPurchaseLv::OnShow(const ShowArgs& args) {
    const auto* bound = ShowArg<std::shared_ptr<ZarnetCombinationActivity>>(args, 0);
    activity = bound ? *bound : nullptr;
    const auto* action = ShowArg<std::function<void()>>(args, 1);
    callBack = action ? *action : nullptr;
    activityPassRewardLevelConfig = activity ? ActivityPassLevels::Config(*activity) : nullptr;
    // callBack is already set at this point, so a refused opening still runs it through
    // OnClickClose.
    if (!activity || !activity->FuncPassReward() || !activityPassRewardLevelConfig) {
        OnClickClose();
        return;
    }
    inAni = false;
    curlv = activity->GetCurPassRewardLevel();
    // The offer starts at one level, the smallest purchase.
    curSelectedLv = curlv + 1;
    maxLv = activityPassRewardLevelConfig->TaskMaxLevel;
    Refresh();
}

void UICombinationActivityBattlePassPopPurchaseLv::Refresh() {
    if (text_CurLv) text_CurLv->SetText(std::to_string(curlv));
    for (std::size_t i = 0; i < text_RollLv.size(); ++i) {
        // The labels run upward from one below the selection: with level 21 selected they read 20,
        // 21, 22 and so on. Those outside 1 to maxLv are hidden.
        const int level = curSelectedLv - 1 + static_cast<int>(i);
        if (!text_RollLv[i]) continue;
        text_RollLv[i]->SetText(std::to_string(level));
        text_RollLv[i]->gameObject()->SetActive(level >= 1 && level <= maxLv);
    }
    // With curlv 20, minus works from level 22 up; at 21 just one level is left to buy.
    if (button_Minus) button_Minus->SetInteractable(curlv + 1 < curSelectedLv);
    if (button_Plus) button_Plus->SetInteractable(curSelectedLv < maxLv);
    const int count = curSelectedLv - curlv;
    // Should this write raise the change event, OnInputChanged reads back the same count and
    // Select returns at once, so there is no loop.
    if (input_Num) input_Num->SetText(std::to_string(count));
    // The count is widened before multiplying, so a large price can't overflow int.
    const std::int64_t price = std::int64_t{count} * (activityPassRewardLevelConfig ? activityPassRewardLevelConfig->PurchasePrice : 0);
    if (text_Price) text_Price->SetText(engine::NumberText::N0(price));
    RefreshRewards();
}

void UICombinationActivityBattlePassPopPurchaseLv::RefreshRewards() {
    rewardsUIList.clear();
    const PassRewardByPool* pass = activity ? activity->FuncPassReward() : nullptr;
    if (pass) {
        // Rows are indexed from zero, so the row for a level sits one below it: going from 20 to
        // 22 reads indexes 20 and 21. Tiers that were not bought add nothing.
        for (int i = curlv; i < curSelectedLv; ++i) {
            const PoolPassReward* row = pass->GetPoolPassReward(i);
            if (!row) continue;
            AddPassRewardItems(rewardsUIList, row->FreeRewards());
            // A tier entry may list several items; each is a reward of its own.
            for (int tier = 0; tier < static_cast<int>(pass->vipPurchased.size()); ++tier)
                if (pass->IsVipPurchased(tier)) AddPassRewardItems(rewardsUIList, row->VipRewards(tier));
        }
    }
    rewards.Show(PassPopRewardList::Counts(rewardsUIList), false);
}

// Changes the selection at once but leaves the labels, price and rewards to the Refresh at the end
// of the roll. Callers keep the level in range; it is not checked here.
void UICombinationActivityBattlePassPopPurchaseLv::Select(int level) {
    if (level == curSelectedLv) return;
    const char* roll = level > curSelectedLv ? "Up" : "Down";
    curSelectedLv = level;
    // Must be set before the roll starts, since RollEnd does nothing while it is false.
    inAni = true;
    AnimationManager::Restart(rollAnims, roll);
    // A template without its roll still settles.
    if (rollAnims.size() < 2) RollEnd();
}

void UICombinationActivityBattlePassPopPurchaseLv::RollEnd() {
    if (!inAni) return;
    inAni = false;
    // The strip returns to its origin in the same call that renumbers the labels, so it isn't
    // drawn there with the old ones.
    if (recTrans_Roll) recTrans_Roll->SetAnchorPosition({0, 0});
    Refresh();
}

void UICombinationActivityBattlePassPopPurchaseLv::OnClickPlus() {
    if (inAni || curSelectedLv + 1 > maxLv) return;
    Select(curSelectedLv + 1);
}

void UICombinationActivityBattlePassPopPurchaseLv::OnClickMinus() {
    // Same bound as the button state in Refresh: with curlv 20 and 21 selected, 20 >= 20 stops it.
    if (inAni || curlv >= curSelectedLv - 1) return;
    Select(curSelectedLv - 1);
}

void UICombinationActivityBattlePassPopPurchaseLv::OnInputChanged(std::string text) {
    // Text typed during a roll is dropped; Refresh then overwrites the field with the selected
    // count.
    if (inAni || !input_Num) return;
    const std::optional<long long> typed = WholeNumber(text);
    if (!typed) {
        input_Num->SetText(std::to_string(curSelectedLv - curlv));
        return;
    }
    // std::clamp needs its low bound not above its high one, hence the floor of 1. With curlv 20
    // and maxLv 30, typing 50 gives 10 and selects level 30.
    const long long most = std::max(1, maxLv - curlv);
    const int n = static_cast<int>(std::clamp<long long>(*typed, 1, most));
    Select(curlv + n);
    // Writes the clamped count back, so the field doesn't go on showing a number out of range.
    input_Num->SetText(std::to_string(n));
}

void UICombinationActivityBattlePassPopPurchaseLv::OnClickPurchase() {
    if (!activity || !activityPassRewardLevelConfig) return;
    const CombinationActivityConfig* config = activity->Config();
    const int configId = config ? config->ID : 0;
    const int levels = curSelectedLv - curlv;
    const std::int64_t cost = std::int64_t{levels} * activityPassRewardLevelConfig->PurchasePrice;
    ItemManager& items = ItemManager::Instance();
    const std::int64_t held = items.Diamonds();
    // Holding 50 against a cost of 200 opens the buying screen with the missing 150. Nothing is
    // spent and this screen stays open; holding exactly the cost is enough.
    if (held < cost) {
        UIHud::OpenScreen(BuyDiamondPath, {static_cast<std::int64_t>(cost - held)});
        return;
    }
    // Levels are granted as exp: 3 levels at 100 exp each add 300. The event below reads the
    // progress after this, so it reports the new value.
    activity->PurchaseProgress(levels * activityPassRewardLevelConfig->ExpPerLevel);
    SDKHelper& sdk = SDKHelper::Instance();
    sdk.Dot(DotID::CombinationActivityPassRewardProgressChange, {activity->GetProgress(), configId});
    items.DelItem(ItemManager::DIAMONDS, cost, true);
    sdk.Dot(DotID::CombinationActivityPassRewardPurchaseLv, ItemManager::DIAMONDS, cost, false,
            {curlv, curSelectedLv, configId});
    // Comes last because closing drops the activity used above.
    OnClickClose();
}

// The callback is taken out of the member before it runs, so a second call, even one made from
// inside it, finds nothing to run.
void UICombinationActivityBattlePassPopPurchaseLv::OnClickClose() {
    UIManager::Instance().Close(Path);
    if (std::function<void()> action = std::exchange(callBack, nullptr)) action();
}

void UICombinationActivityBattlePassPopPurchaseLv::OnClose() {
    // A roll that ends after closing then finds inAni false and leaves the screen untouched.
    inAni = false;
    activity = nullptr;
}
