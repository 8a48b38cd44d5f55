/*
 * Drives the screen of one chapter pass: buying its two paid tiers and claiming the rewards of its
 * rows. OnShow stores the pass number, and each redraw reads rows, products and claim marks afresh
 * from PassRewardsManager by that number, so the screen keeps no copy of the pass state. Purchases
 * and claims change the data first and then call Refresh, which redraws title, tiers, tip and
 * list. Showing closes the bar at HudPath and closing brings it back.
 */
#include "screens/offers/UIPassRewards.h"

#include "config/PassRewardsConfig.h"
#include "data/purchases/IapManager.h"
#include "data/items/ItemManager.h"
#include "data/offers/PassRewardsManager.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/SDKHelper.h"
#include "screens/offers/ElementPassRewardsItem.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/PurchaseTexts.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIPassRewards::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    text_Title = ExComParts::Child<engine::Text>(root, "BG/Text_Title");
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Button_Return");
    // The index in the node name is also the tier index used for products and awards: tier 0 lives
    // under "BG/_Vip0", tier 1 under "BG/_Vip1".
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const std::string tier = "BG/_Vip" + std::to_string(i);
        tiers[i].button_Buy = ExComParts::Child<engine::Button>(root, tier + "/Button_Buy");
        tiers[i].text_Price = ExComParts::Child<engine::Text>(root, tier + "/Button_Buy/Text_Price");
        tiers[i].recTrans_Owned = ExComParts::ChildRect(root, tier + "/Image_Owned");
    }
    recTrans_Tip = ExComParts::ChildRect(root, "BG/_Tip");
    exCom_TipIcon = ExComParts::Wrap<ExComItemIcon>(root, "BG/_Tip/ExCom_ItemIcon");
    text_TipNum = ExComParts::Child<engine::Text>(root, "BG/_Tip/Text_Num");
    text_TipDesc = ExComParts::Child<engine::Text>(root, "BG/_Tip/Text_Desc");
    engine::UiRect* list = ExComParts::ChildRect(root, "BG/Scroll View");
    loop_List = list ? list->gameObject()->GetComponent<RondixVerticalRect>() : nullptr;
    if (!text_Title || !button_Return || !loop_List || !tiers[0].button_Buy || !tiers[1].button_Buy || !recTrans_Tip)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIPassRewards::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIPassRewards::OnClickExit);
    // `i` is captured by value, so each button keeps its own tier number after the loop ends.
    for (std::size_t i = 0; i < tiers.size(); ++i)
        if (tiers[i].button_Buy)
            tiers[i].button_Buy->onClick().AddListener([this, i] { OnClickBuy(static_cast<int>(i)); });
    // Set before the first OnShow fills the list, because the cells get their script object from
    // this factory.
    if (loop_List && loop_List->templateSource)
        loop_List->templateSource->ExecuteTypeScript = [] { return std::make_shared<ElementPassRewardsItem>(); };
}

// chapterID has to be set before Refresh, since all lookups use it; without an argument it becomes
// 0 and does not keep the pass shown last. The scroll comes after Refresh, which sets totalCount,
// and is skipped for an empty list.
void UIPassRewards::OnShow(const ShowArgs& args) {
    UIManager::Instance().Close(HudPath, false, true);
    const int* chapter = ShowArg<int>(args, 0);
    chapterID = chapter ? *chapter : 0;
    Refresh();
    if (loop_List && loop_List->totalCount > 0)
        loop_List->SrollToCell(PassRewardsManager::Instance().GetFirstUnClaimReward(chapterID), ScrollSpeed);
}

void UIPassRewards::Refresh() {
    const std::vector<PassReward>& rows = PassRewardsManager::Instance().Rewards(chapterID);
    const PassRewardsConfig* first = rows.empty() ? nullptr : rows.front().Config();
    if (text_Title) text_Title->SetText(Formula::GetLanguage(TitleText) + (first ? first->ChapterDisplay : std::string()));
    RefreshTiers();
    RefreshTip();
    RefreshList();
}

// A tier is owned once its product has a record. A tier without a product counts as not owned: its
// button stays visible, but OnClickBuy returns before any payment.
void UIPassRewards::RefreshTiers() {
    const PassRewardsManager& passes = PassRewardsManager::Instance();
    for (std::size_t i = 0; i < tiers.size(); ++i) {
        const IapManager::ProductPtr product = passes.GetIapProduct(chapterID, static_cast<int>(i));
        const bool owned = product && product->Record();
        ExComParts::Show(tiers[i].button_Buy, !owned);
        if (!owned && tiers[i].text_Price) tiers[i].text_Price->SetText(PurchaseTexts::Price(product.get()));
        ExComParts::Show(tiers[i].recTrans_Owned, owned);
    }
}

// With no tip reward left, or no config row for it, the panel is hidden and its old contents stay
// untouched.
void UIPassRewards::RefreshTip() {
    const PassReward* tip = PassRewardsManager::Instance().GetFirstUnClaimTipReward(chapterID, true);
    const PassRewardsConfig* row = tip ? tip->Config() : nullptr;
    ExComParts::Show(recTrans_Tip, row != nullptr);
    if (!row) return;
    if (exCom_TipIcon) exCom_TipIcon->SetExCom(row->FreeAwardID);
    if (text_TipNum) text_TipNum->SetText("x" + std::to_string(row->FreeAwardNum));
    if (text_TipDesc) text_TipDesc->SetText(Formula::FormatLanguage(TipText, tip->UnlockStage()));
}

// An unchanged row count redraws the existing cells. A different count rebuilds the list from row
// 0: a first opening with three rows finds totalCount 0, clears, stores 3 and refills.
void UIPassRewards::RefreshList() {
    if (!loop_List) return;
    const int count = static_cast<int>(PassRewardsManager::Instance().Rewards(chapterID).size());
    if (loop_List->totalCount == count) {
        loop_List->RefreshCells();
        return;
    }
    loop_List->ClearCells();
    loop_List->totalCount = count;
    loop_List->RefillCells(0);
}

// The callback captures nothing and looks the screen up by path when the answer comes. If the
// screen was closed meanwhile nothing is redrawn, and the next OnShow reads the new state anyway.
void UIPassRewards::OnClickBuy(int tier) {
    const IapManager::ProductPtr product = PassRewardsManager::Instance().GetIapProduct(chapterID, tier);
    if (!product || !product->IsPriceReady()) return;
    IapManager::Instance().Pay(product, [](bool ok, const IapManager::ProductPtr& delivered) {
        // A pending pass order completed in place of this payment unlocks a tier too.
        if (!ok && !(delivered && delivered->IsPass())) return;
        if (auto* ui = dynamic_cast<UIPassRewards*>(UIManager::Instance().GetUIByName(Path)); ui && ui->IsShowing())
            ui->Refresh();
    });
}

// All checks come before the claim mark is set, so a refused claim changes nothing. A second click
// on the same reward finds it already marked and returns without crediting again.
void UIPassRewards::OnClaimReward(const PassReward& reward, bool isFree, int idx) {
    const PassRewardsConfig* row = reward.Config();
    if (!row || !reward.IsUnlock()) return;
    int itemId = 0, count = 0;
    if (isFree) {
        if (reward.IsClaimFree()) return;
        itemId = row->FreeAwardID;
        count = row->FreeAwardNum;
    } else {
        const std::size_t tier = static_cast<std::size_t>(idx);
        // A negative `idx` is refused before the converted value is used as an index, and both
        // award lists must reach the tier because item and count are read separately.
        if (idx < 0 || tier >= row->VipAwardID.size() || tier >= row->VipAwardNum.size()) return;
        if (reward.IsClaimVip(idx) || !PassRewardsManager::Instance().IsTierOwned(chapterID, idx)) return;
        itemId = row->VipAwardID[tier];
        count = row->VipAwardNum[tier];
    }
    const int rowId = row->ID;
    PassRewardsManager::Instance().ClaimReward(rowId, isFree, idx);
    // Credited beside the claim mark, so one save pass holds both: an app ended while the
    // reward pop-up is up neither loses the reward nor pays it twice.
    ItemManager::ItemCountDic award;
    award.Add(itemId, count);
    ItemManager::Instance().ClaimAward(award);
    // The last value tells the slots apart: 0 for the free reward, 1 for tier 0, 2 for tier 1.
    SDKHelper::Instance().Dot(DotID::PassClaimReward, itemId, count, true, {rowId, isFree ? 0 : idx + 1});
    Refresh();
}

// The content goes back to its origin, so the next pass opened does not start from this one's
// scroll offset.
void UIPassRewards::OnClose() {
    if (loop_List && loop_List->m_Content) loop_List->m_Content->SetAnchorPosition({0, 0});
    UIManager::Instance().Show(HudPath);
}

void UIPassRewards::OnClickExit() { UIManager::Instance().Close(Path); }
