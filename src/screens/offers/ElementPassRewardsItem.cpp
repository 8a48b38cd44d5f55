/*
 * Fills one row of the pass screen and forwards its taps to that screen. The nodes are resolved
 * first, then the buttons get their listeners, and after that each update binds a row index and
 * repaints the marks. Updates and taps both look up the open screen and its reward afresh, so the
 * only binding kept between calls is the row index, not a pointer to a reward.
 */
#include "screens/offers/ElementPassRewardsItem.h"

#include "config/PassRewardsConfig.h"
#include "data/offers/PassRewardsManager.h"
#include "engine/ui/Graphic.h"
#include "screens/offers/UIPassRewards.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/UIManager.h"

namespace {

// Null when the screen is absent, of another type or not showing; updates and taps then do
// nothing.
UIPassRewards* Screen() {
    auto* ui = dynamic_cast<UIPassRewards*>(UIManager::Instance().GetUIByName(UIPassRewards::Path));
    return ui && ui->IsShowing() ? ui : nullptr;
}

/// The open screen's row at `index`, or null.
const PassReward* RowAt(const UIPassRewards* ui, int index) {
    if (!ui) return nullptr;
    const std::vector<PassReward>& rows = PassRewardsManager::Instance().Rewards(ui->chapterID);
    // The unbound index -1 fails the first test, so a tap on an unbound row finds no reward.
    return index >= 0 && static_cast<std::size_t>(index) < rows.size() ? &rows[static_cast<std::size_t>(index)] : nullptr;
}

// A config list may be shorter than the number of tiers: {5} gives 5 for tier 0 and 0 for tier 1.
int At(const std::vector<int>& list, std::size_t i) { return i < list.size() ? list[i] : 0; }

}  // namespace

ElementPassRewardsItem::~ElementPassRewardsItem() { Dispose(); }

void ElementPassRewardsItem::BindPart(Part& part, const std::string& path) {
    engine::Transform* root = linkedTrans();
    part.root = ExComParts::ChildRect(root, path);
    part.button = ExComParts::Child<engine::Button>(root, path);
    part.icon = ExComParts::Wrap<ExComItemIcon>(root, path + "/ExCom_ItemIcon");
    part.text_Num = ExComParts::Child<engine::Text>(root, path + "/Text_Num");
    part.image_Tip = ExComParts::ChildRect(root, path + "/Image_Tip");
    part.image_Lock = ExComParts::ChildRect(root, path + "/Image_Lock");
    part.image_Claimed = ExComParts::ChildRect(root, path + "/Image_Claimed");
    part.image_Claimable = ExComParts::ChildRect(root, path + "/Image_Claimable");
}

void ElementPassRewardsItem::FindMember() {
    BindPart(free, "_Free");
    // The paid parts are the nodes "_Vip0" and "_Vip1", so the array index is also the tier
    // number.
    for (std::size_t i = 0; i < vips.size(); ++i) BindPart(vips[i], "_Vip" + std::to_string(i));
    image_Progress = Child<engine::Image>("Image_Progress");
    text_Unlock = Child<engine::Text>("Text_Unlock");
    image_UnlockedBg = ExComParts::ChildRect(linkedTrans(), "Image_UnlockedBg");
    image_LockedBg = ExComParts::ChildRect(linkedTrans(), "Image_LockedBg");
    image_LockMask = ExComParts::ChildRect(linkedTrans(), "Image_LockMask");
}

void ElementPassRewardsItem::OnInit() {
    if (free.button) free.button->onClick().AddListener([this] { OnClick(-1); });
    // `i` is captured by value, so each button keeps its own tier.
    for (std::size_t i = 0; i < vips.size(); ++i)
        if (vips[i].button) vips[i].button->onClick().AddListener([this, i] { OnClick(static_cast<int>(i)); });
}

void ElementPassRewardsItem::Tint(const Part& part, bool claimed) {
    if (!part.root) return;
    // White is written back for an unclaimed reward, so a cell that showed a claimed one before
    // loses its grey.
    const engine::Color color = claimed ? ClaimedTint : engine::Color{1, 1, 1, 1};
    for (engine::Graphic* g : part.root->gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        engine::Transform* t = g->transform();
        if (t == part.root.get()) continue;
        // The children of the claimed mark keep their colours too.
        if (part.image_Claimed && (t == part.image_Claimed.get() || t->IsChildOf(part.image_Claimed.get()))) continue;
        g->SetColor(color);
    }
}

void ElementPassRewardsItem::UpdateInfo(MsgArgs* args) {
    UIPassRewards* ui = Screen();
    const int index = RowOf(args);
    const PassReward* reward = RowAt(ui, index);
    const PassRewardsConfig* row = reward ? reward->Config() : nullptr;
    // Nothing is changed, m_row included, unless the screen, the reward and its config row are all
    // found.
    if (!row) return;
    m_row = index;
    const bool unlocked = reward->IsUnlock();

    const bool freeClaimed = reward->IsClaimFree();
    if (free.icon) free.icon->SetExCom(row->FreeAwardID);
    if (free.text_Num) free.text_Num->SetText("x" + std::to_string(row->FreeAwardNum));
    ExComParts::Show(free.image_Tip, row->IsFreeTipAward > 0);
    ExComParts::Show(free.image_Lock, !unlocked);
    ExComParts::Show(free.image_Claimed, freeClaimed);
    ExComParts::Show(free.image_Claimable, unlocked && !freeClaimed);
    Tint(free, freeClaimed);

    if (image_Progress) image_Progress->SetFillAmount(unlocked ? 1.0f : 0.0f);
    if (text_Unlock) text_Unlock->SetText(reward->UnlockStage());
    ExComParts::Show(image_UnlockedBg, unlocked);
    ExComParts::Show(image_LockedBg, !unlocked);
    ExComParts::Show(image_LockMask, !unlocked);

    const PassRewardsManager& passes = PassRewardsManager::Instance();
    for (std::size_t i = 0; i < vips.size(); ++i) {
        Part& part = vips[i];
        const int tier = static_cast<int>(i);
        // A paid tier needs both the row's stage and the tier itself: a reached stage with an
        // unowned tier still shows the lock, and the claimable mark stays hidden.
        const bool locked = !unlocked || !passes.IsTierOwned(ui->chapterID, tier);
        const bool claimed = reward->IsClaimVip(tier);
        if (part.icon) part.icon->SetExCom(At(row->VipAwardID, i));
        if (part.text_Num) part.text_Num->SetText("x" + std::to_string(At(row->VipAwardNum, i)));
        ExComParts::Show(part.image_Tip, At(row->IsVipTipAward, i) > 0);
        ExComParts::Show(part.image_Lock, locked);
        ExComParts::Show(part.image_Claimed, claimed);
        ExComParts::Show(part.image_Claimable, !locked && !claimed);
        Tint(part, claimed);
    }
}

void ElementPassRewardsItem::OnClick(int tier) {
    UIPassRewards* ui = Screen();
    const PassReward* reward = RowAt(ui, m_row);
    // A null screen already gives a null reward, so this one test covers both. The free reward is
    // passed as (true, -1), tier 1 as (false, 1).
    if (reward) ui->OnClaimReward(*reward, tier < 0, tier);
}

// Forgets the row and takes off the listeners, which hold a raw `this`. It also runs from the
// destructor, so it must cope with buttons that were never bound and with a second call.
void ElementPassRewardsItem::Dispose() {
    m_row = -1;
    if (free.button) free.button->onClick().RemoveAllListeners();
    for (Part& part : vips)
        if (part.button) part.button->onClick().RemoveAllListeners();
}
