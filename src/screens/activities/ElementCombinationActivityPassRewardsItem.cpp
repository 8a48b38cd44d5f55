/*
 * Fills one list cell either as a reward row of the pass or, one place past the last row, as the
 * extra chest. FindMember binds both looks and OnInit wires the reward buttons, so it relies on
 * the parts being found first. UpdateInfo then picks the look on each binding and leaves the shown
 * index in m_reward, which the tap handlers read later. Claims are passed to the tab, while the
 * chest opens a pop-up that refreshes the tab through a callback.
 */
#include "screens/activities/ElementCombinationActivityPassRewardsItem.h"

#include <algorithm>
#include <string>

#include "config/ActivityPassRewardConfig.h"
#include "config/PassRewardsPoolConfig.h"
#include "data/activities/ActivityPassLevels.h"
#include "data/activities/PassRewardByPool.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "framework/Formula.h"
#include "platform/SDKHelper.h"
#include "screens/activities/ActivityTieredPassTab.h"
#include "screens/activities/PassRowValues.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

using PassRowValues::Entry;
using PassRowValues::First;
using PassRowValues::Whole;

// The marks, icon and count are looked up below `path`, while the rect and the button are both
// taken from the object at `path` itself.
void PassRewardParts::Bind(engine::Transform* root, const std::string& path) {
    recTrans = ExComParts::ChildRect(root, path);
    button = ExComParts::Child<engine::Button>(root, path);
    exCom_ItemIcon = ExComParts::Wrap<ExComItemIcon>(root, path + "/ExCom_ItemIcon");
    text_Num = ExComParts::Child<engine::Text>(root, path + "/Text_Num");
    recTrans_Claimed = ExComParts::ChildRect(root, path + "/_Claimed");
    recTrans_CanClaim = ExComParts::ChildRect(root, path + "/_CanClaim");
    recTrans_Lock = ExComParts::ChildRect(root, path + "/_Lock");
}

void PassRewardParts::Draw(int itemId, int count, std::function<bool()> willClick) {
    if (exCom_ItemIcon) exCom_ItemIcon->SetExCom(itemId, std::move(willClick), true);
    if (text_Num) text_Num->SetText("x" + Formula::FormatNumber(count));
}

// The claimable mark is derived from the other two and shows only when both are false. Lock and
// claimed are independent, so passing true for both shows both marks.
void PassRewardParts::Marks(bool lock, bool claimed) {
    ExComParts::Show(recTrans_Lock, lock);
    ExComParts::Show(recTrans_Claimed, claimed);
    ExComParts::Show(recTrans_CanClaim, !lock && !claimed);
}

// A virtual call in a destructor binds to this class's own version, so a derived row that adds
// listeners has to remove them itself.
ElementCombinationActivityPassRewardsItem::~ElementCombinationActivityPassRewardsItem() {
    Dispose();
}

void ElementCombinationActivityPassRewardsItem::FindMember() {
    engine::Transform* root = linkedTrans();
    recTrans_Row = Child<engine::UiRect>("_Row");
    free.Bind(root, "_Row/_Free");
    // Tier numbers are part of the object names: _Vip0 and _Vip1 for two tiers. Raising Tiers
    // needs a matching object in the template.
    for (int t = 0; t < Tiers; ++t) vip[static_cast<std::size_t>(t)].Bind(root, "_Row/_Vip" + std::to_string(t));
    image_Progress = Child<engine::Image>("_Row/Image_Progress");
    recTrans_LockMask = Child<engine::UiRect>("_Row/_LockMask");
    recTrans_ProgressBgUnlock = Child<engine::UiRect>("_Row/_ProgressBgUnlock");
    recTrans_ProgressBgLock = Child<engine::UiRect>("_Row/_ProgressBgLock");
    text_Lv = Child<engine::Text>("_Row/Text_Lv");
    recTrans_Chest = Child<engine::UiRect>("_Chest");
    button_Chest = Child<engine::Button>("_Chest/Button_Chest");
    recTrans_ChestTip = Child<engine::UiRect>("_Chest/Button_Chest/_RedTip");
    text_ChestProgress = Child<engine::Text>("_Chest/Text_ChestProgress");
    text_ChestDesc = Child<engine::Text>("_Chest/Text_ChestDesc");
}

void ElementCombinationActivityPassRewardsItem::OnInit() {
    if (free.button) free.button->onClick().AddListener(this, &ElementCombinationActivityPassRewardsItem::OnClickFree);
    // The tier is captured by value, since the loop variable is gone by the time of a tap. The
    // chest button is left out here because its handler needs the activity, which FillChest
    // supplies.
    for (int t = 0; t < Tiers; ++t)
        if (engine::Button* b = vip[static_cast<std::size_t>(t)].button.get())
            b->onClick().AddListener([this, t] { OnClickVip(t); });
}

// The free button's listener can be removed by its object and method. The tier and chest buttons
// hold lambdas, which have no such key, so their lists are cleared whole. The tier lambdas capture
// this cell and must not outlive it.
void ElementCombinationActivityPassRewardsItem::Dispose() {
    if (free.button)
        free.button->onClick().RemoveListener(this, &ElementCombinationActivityPassRewardsItem::OnClickFree);
    for (auto& tier : vip)
        if (tier.button) tier.button->onClick().RemoveAllListeners();
    if (button_Chest) button_Chest->onClick().RemoveAllListeners();
}

void ElementCombinationActivityPassRewardsItem::UpdateInfo(MsgArgs* args) {
    const int row = RowOf(args);
    // The two fill methods use parent and curActivity without checking them again, so they rely on
    // this test.
    if (row < 0 || !parent || !parent->curActivity) return;
    // The list has one row more than the pass has rewards. With 30 rewards, rows 0 to 29 are
    // levels and row 30 is the chest.
    if (row == static_cast<int>(parent->passRewardUIList.size()))
        FillChest();
    else
        FillRow(row);
}

void ElementCombinationActivityPassRewardsItem::FillChest() {
    // The cell may have shown a reward before, so its old index is dropped.
    m_reward = -1;
    // Named after what they show, so that each row has a path of its own.
    if (engine::Transform* root = linkedTrans()) root->gameObject()->SetName("Chest");
    ExComParts::Show(recTrans_Row, false);
    ExComParts::Show(recTrans_Chest, true);
    const std::shared_ptr<ZarnetCombinationActivity> activity = parent->curActivity;
    const ActivityPassRewardConfig* levels = ActivityPassLevels::Config(*activity);
    const PassRewardByPool* pass = activity->FuncPassReward();
    if (!levels || !pass) return;
    // Counts the levels gained past the last regular one, held within the chest's maximum. With
    // TaskMaxLevel 30 and PassRewardMaxNum 10, level 28 gives 0, level 34 gives 4 and level 45
    // gives 10. The maximum must not be negative, as std::clamp needs its lower bound to be no
    // greater than its upper.
    const int beyond =
        std::clamp(activity->GetCurPassRewardLevel() - levels->TaskMaxLevel, 0, levels->PassRewardMaxNum);
    if (text_ChestProgress)
        text_ChestProgress->SetText(std::to_string(beyond) + "/" + std::to_string(levels->PassRewardMaxNum));
    if (text_ChestDesc)
        text_ChestDesc->SetText(Formula::FormatLanguage(ChestDescText, levels->ExpPerLevel, levels->PassRewardMaxNum));
    ExComParts::Show(recTrans_ChestTip, pass->HasRewardUnClaim(levels->TaskMaxLevel));
    if (!button_Chest) return;
    // FillChest runs on each binding to the last row, so without this clearing the handlers would
    // pile up and one tap would open several pop-ups.
    button_Chest->onClick().RemoveAllListeners();
    ActivityTieredPassTab* tab = parent;
    // The handler captures the tab and a shared pointer to the activity instead of this cell, so
    // it does not depend on which row the cell shows later. The pass is fetched anew at the tap.
    button_Chest->onClick().AddListener([tab, activity, levels] {
        PassRewardByPool* held = activity->FuncPassReward();
        if (!held) return;
        UIManager::Instance().Show(
            ExtraRewardClaimPath, {activity, held, levels, std::function<void()>([tab] { tab->RefreshPassReward(); })});
    });
}

void ElementCombinationActivityPassRewardsItem::FillRow(int index) {
    ExComParts::Show(recTrans_Row, true);
    ExComParts::Show(recTrans_Chest, false);
    // Set before the lookups below, because the tap handlers use this index to find their row
    // again.
    m_reward = index;
    if (engine::Transform* root = linkedTrans()) root->gameObject()->SetName(std::to_string(index + 1));
    const PassRewardByPool* pass = parent->curActivity->FuncPassReward();
    const PoolPassReward* row = pass ? pass->GetPoolPassReward(index) : nullptr;
    const PassRewardsPoolConfig* config = row ? row->Config() : nullptr;
    if (!config) return;
    const bool unlocked = row->IsUnlock();
    free.Draw(First(config->FreeAwardID), First(config->FreeAwardNum), [this] { return OnClickItemFree(); });
    free.Marks(false, row->freeClaimed);
    // Marks knows nothing of the level here, as the free reward never shows its lock. For a
    // locked, unclaimed row it has just shown the claimable mark, and this line hides it again, so
    // it must come after Marks.
    ExComParts::Show(free.recTrans_CanClaim, unlocked && !row->freeClaimed);
    if (image_Progress) image_Progress->SetFillAmount(unlocked ? 1.f : 0.f);
    ExComParts::Show(recTrans_ProgressBgUnlock, unlocked);
    ExComParts::Show(recTrans_ProgressBgLock, !unlocked);
    ExComParts::Show(recTrans_LockMask, !unlocked);
    // Virtual, so the label depends on the row type: for index 0 with UnlockValue 50 the plain row
    // shows 1 and the normal pass row 50.
    if (text_Lv) text_Lv->SetText(LevelText(index, config->UnlockValue));
    for (int t = 0; t < Tiers; ++t) {
        PassRewardParts& parts = vip[static_cast<std::size_t>(t)];
        // Item id and count are matched by position: entry t of both lists belongs to tier t.
        parts.Draw(Whole(Entry(config->VipAwardID, t)), Whole(Entry(config->VipAwardNum, t)),
                   [this, t] { return OnClickItemVip(t); });
        // A paid reward is locked by its level or by its unbought tier. On an unlocked row with
        // only tier 0 bought and nothing claimed, tier 0 shows as claimable and tier 1 as locked.
        parts.Marks(!unlocked || !row->IsVipPurchased(t), row->IsVipClaim(t));
    }
}

void ElementCombinationActivityPassRewardsItem::Show(std::function<void()> callBack) {
    engine::Transform* root = linkedTrans();
    AnimationManager::Restart(AnimationManager::GetAllAnim(root ? root->gameObject() : nullptr), "show",
                              std::move(callBack));
}

void ElementCombinationActivityPassRewardsItem::OnClickFree() {
    if (free.button) SDKHelper::Instance().DotClickBtn(ClickAlias, Path(), free.button->gameObject()->name(), "");
    // A free claim is marked by true with tier -1; a paid one passes false and its tier index.
    if (parent) parent->OnClaimPassReward(m_reward, true, -1);
}

void ElementCombinationActivityPassRewardsItem::OnClickVip(int tier) {
    const PassRewardParts& parts = vip[static_cast<std::size_t>(tier)];
    if (parts.button)
        SDKHelper::Instance().DotClickBtn(ClickAlias, Path(), parts.button->gameObject()->name() + std::to_string(tier),
                                          "");
    if (parent) parent->OnClaimPassReward(m_reward, false, tier);
}

// Answers the icon's question about a tap. An unlocked, unclaimed reward is claimed as if its
// background button had been pressed, and the answer is false; true is given only once it has been
// claimed. The row is looked up again, so the answer follows the current state and not the one
// last drawn.
bool ElementCombinationActivityPassRewardsItem::OnClickItemFree() {
    const PassRewardByPool* pass = parent && parent->curActivity ? parent->curActivity->FuncPassReward() : nullptr;
    const PoolPassReward* row = pass ? pass->GetPoolPassReward(m_reward) : nullptr;
    if (!row || !row->IsUnlock()) return false;
    if (row->freeClaimed) return true;
    OnClickFree();
    return false;
}

bool ElementCombinationActivityPassRewardsItem::OnClickItemVip(int tier) {
    const PassRewardByPool* pass = parent && parent->curActivity ? parent->curActivity->FuncPassReward() : nullptr;
    const PoolPassReward* row = pass ? pass->GetPoolPassReward(m_reward) : nullptr;
    if (!row || !row->IsUnlock()) return false;
    // Purchase of the tier is not tested here; the tap goes on to the tab with the tier index.
    if (row->IsVipClaim(tier)) return true;
    OnClickVip(tier);
    return false;
}
