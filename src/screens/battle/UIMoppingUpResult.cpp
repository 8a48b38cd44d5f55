/*
 * Draws the rewards of one sweep, plays the card turn and pays the claim. Showing the screen
 * settles the result first: payment kind, buff and multiple are read, then six blocks are drawn
 * and the fixed reward is split. A tap gives the picked card the first block; the frame handler
 * later turns the other five and opens the claims. The free, advert and diamond routes all end in
 * Claim, which merges card blocks into the fixed reward, charges a ticket or stamina price,
 * reports the sweep and hands the sum to the item manager, whose callback closes the screen.
 */
#include "screens/battle/UIMoppingUpResult.h"

#include <fmt/format.h>

#include "config/ComBuffTP.h"
#include "config/ItemConfig.h"
#include "data/CommonData.h"
#include "data/account/BuffManager.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/IconSprites.h"
#include "data/items/ItemConfigData.h"
#include "data/offers/MonthlyCardManager.h"
#include "data/progression/MainLevelManager.h"
#include "data/tasks/AchievementManager.h"
#include "data/tasks/LogicStatiscManager.h"
#include "data/tasks/TaskByPoolManager.h"
#include "engine/core/Time.h"
#include "engine/math/FloatMath.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/BattleMsg.h"
#include "framework/CSExtention.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "ui/cells/ElementVertocalItem.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/HudState.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/widgets/ExComParts.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Left open after the bracket: FindMember appends the index and the closing bracket, so card 4 is
// looked up as "ExObj_MoppingUPRewardItem (4)".
constexpr const char* CardPath = "_Image_jiangli/_RewardRoot/ExObj_MoppingUPRewardItem (";
// Must match the id of the turn tween in the card template; with no such tween the card's face
// changes at once.
constexpr const char* FlipTween = "open_box";
constexpr int FragmentType = 1;
constexpr int MonthlyCardLang = 521132;
constexpr int MonthlyCardSlot1 = 1;
constexpr int MonthlyCardSlot2 = 2;
const std::vector<int> MonthlyCardIds{80, 90, 100};

template <class T>
void Shown(const engine::Ref<T>& part, bool on) {
    ExComParts::Show(part, on);
}

}  // namespace

namespace {

// Saves at once instead of waiting for a later save, so that a quit right after the payment still
// finds the record. Without local data the save is skipped.
void SetPendingPaid(int pay) {
    FuncRecordManager& records = FuncRecordManager::Instance();
    records.SetFuncNum(UIMoppingUpResult::PendingPaidKey, pay);
    if (auto* data = records.LocalData()) data->SaveImmit();
}

}  // namespace

// Accepts just the two kinds that are paid before the claim; another stored number, 0 included,
// reads as no pending sweep.
std::optional<SweepsPayTP> UIMoppingUpResult::PendingPaidSweep() {
    const int pay = FuncRecordManager::Instance().GetFuncNum(PendingPaidKey);
    if (pay == static_cast<int>(SweepsPayTP::Video) || pay == static_cast<int>(SweepsPayTP::Diamond))
        return static_cast<SweepsPayTP>(pay);
    return std::nullopt;
}

// The frame handler is registered with a raw pointer to this object, so it has to be removed
// before the object goes away.
UIMoppingUpResult::~UIMoppingUpResult() { Listen(false); }

void UIMoppingUpResult::SetUIType() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
}

void UIMoppingUpResult::FindMember() {
    SetUIType();
    engine::Transform* root = RootAniTrans();
    loop_RewardList = ExComParts::Child<RondixVerticalRect>(root, "Image_Award/Image_win/Image_win7/RewardList");
    image_jianglititle = ExComParts::Child<engine::Image>(root, "Image_Award/Image_win/Image_win/_Image_jianglititle");
    image_winText = ExComParts::Child<engine::Image>(root, "Image_Award/Image_win/Image_winText");
    exObj_SingleReward = ExComParts::Wrap<ExObjComBtn01>(root, "BtnLayout/SingleReward");
    exCom_AllReward = ExComParts::Wrap<ExComVideoBtn01>(root, "BtnLayout/ExCom_AllReward");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, "BtnLayout/ExCom_DiamondBtn");
    exCom_MonthlyCardUp = ExComParts::Wrap<ExComMonthlyCardUp>(root, "ExCom_MonthlyCardUp");
    bool cards = true;
    for (int i = 0; i < CardCount; ++i) {
        exObj_MoppingUPRewardItemArray[i] =
            ExComParts::Wrap<ExObjMoppingUPRewardItem>(root, CardPath + std::to_string(i) + ")");
        cards = cards && exObj_MoppingUPRewardItemArray[i];
    }
    // A missing node is logged and the screen goes on; later methods therefore test each part for
    // null before using it. The title images and the monthly card banner are left out of this
    // check.
    if (!cards || !loop_RewardList || !exObj_SingleReward || !exCom_AllReward || !exCom_DiamondBtn)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIMoppingUpResult::OnAwake() {
    SetIsAdaptAnchors(true);
    for (int i = 0; i < CardCount; ++i) {
        ExObjMoppingUPRewardItem* card = exObj_MoppingUPRewardItemArray[i].get();
        if (!card || !card->button_self) continue;
        // Drops listeners that came with the template, so one tap makes one call. The index is
        // captured by value because the loop variable is gone when the tap arrives.
        card->button_self->onClick().RemoveAllListeners();
        card->button_self->onClick().AddListener([this, i] { OnClickToShowReward(i); });
    }
    if (loop_RewardList && loop_RewardList->templateSource)
        loop_RewardList->templateSource->ExecuteTypeScript = [this] {
            // The list creates its rows through this factory; each row calls back into
            // OnRefreshReward with its own index into the fixed reward.
            auto cell = std::make_shared<ElementVertocalItem>();
            cell->refreshItem = [this](ElementVertocalItem* c, int row) { OnRefreshReward(c, row); };
            return cell;
        };
    if (exObj_SingleReward && exObj_SingleReward->button_self)
        exObj_SingleReward->button_self->onClick().AddListener(this, &UIMoppingUpResult::OnClickSingleReward);
}

void UIMoppingUpResult::OnShow(const ShowArgs& args) {
    const bool* physical = ShowArg<bool>(args, 0);
    isByPhysical = physical && *physical;
    // The level page says how it took the price; an older caller only tells stamina or not.
    const SweepsPayTP* pay = ShowArg<SweepsPayTP>(args, 1);
    // Without a second argument the stamina flag decides, so such a caller can end up with
    // Physical or Ticket but never with a kind that was paid beforehand.
    payTP = pay ? *pay : isByPhysical ? SweepsPayTP::Physical : SweepsPayTP::Ticket;
    // The object is reused for the next sweep, so the claim flags of the last one must be cleared
    // here or CanClaim would answer for the wrong sweep.
    claimed_ = false;
    claimsOpen_ = false;
    const bool paid = payTP == SweepsPayTP::Video || payTP == SweepsPayTP::Diamond;
    // Recorded before anything is drawn. Ticket and stamina sweeps are charged at the claim, so a
    // quit loses no payment and nothing is recorded for them.
    if (paid) SetPendingPaid(static_cast<int>(payTP));

    SetCommBuffUp();
    // Read once, and before ResloveReward, because Raised uses this copy: cards and fixed reward
    // of one sweep are then raised by the same value. The multiple below has to be set before the
    // draw for the same reason.
    buffup = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::MOPPING_FAG_UP));
    HudState::Send({HudAnchor::MiddleCenter, true, ItemManager::COIN, ItemManager::BRICK, ItemManager::DIAMONDS,
                    ItemManager::WOOD});
    const CommonData& common = CommonData::Current();
    sMoppingNum = common.SweepsNum;
    for (auto& card : exObj_MoppingUPRewardItemArray) {
        if (!card) continue;
        Shown(card->recTrans_ItemBG, false);
        Shown(card->recTrans_Tag, false);
        Shown(card->recTrans_Normal, true);
        Shown(card->recTrans_Open, false);
    }
    OnRefreshGetRewardButton(false);
    ResloveReward();
    ResetState();
    // The row count comes from the fixed reward, so the list is filled after ResloveReward. Old
    // cells go first, as the list still holds those of the previous sweep.
    if (loop_RewardList) {
        loop_RewardList->ClearCells();
        loop_RewardList->totalCount = static_cast<int>(fixRewardDic.size());
        loop_RewardList->RefillCells(0);
    }
    IconSprites::SetByLang(image_jianglititle.get(), "Win_BG007");
    IconSprites::SetByLang(image_winText.get(), "Win_BG011");
    Listen(true);
    if (exCom_AllReward)
        exCom_AllReward->SetExCom(AD_Placement::MainBattleSweep,
                                  [this](bool ok, const std::any& extra) { VideoEnd(ok, extra); });
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            common.SkipAdsDiamondCost,
            [this](bool success, const std::any& arg) { OnPurchasedByDiamondCallBack(success, arg); }, {}, true);
}

void UIMoppingUpResult::OnClose() {
    sAutoFlipCard = false;
    sFlipCard = false;
    Listen(false);
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    if (exCom_AllReward) exCom_AllReward->CloseExCom();
}

// Remembers its state, so repeated calls neither add the handler twice nor remove it twice.
// Removal first asks whether the driver still exists, since this also runs from the destructor.
void UIMoppingUpResult::Listen(bool on) {
    if (on == listening_) return;
    if (on) GameDriver::Instance()->UpdateEventHandler.Add(this, &UIMoppingUpResult::__onUpdate);
    else if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &UIMoppingUpResult::__onUpdate);
    listening_ = on;
}

// The banner appears when a sweep buff is active or when one of the two monthly cards is on offer,
// and is hidden otherwise. The buff is a fraction and is shown as a percentage: 0.5 becomes 50.
void UIMoppingUpResult::SetCommBuffUp() {
    if (!exCom_MonthlyCardUp) return;
    const float buff = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::MOPPING_FAG_UP));
    const MonthlyCardManager& cards = MonthlyCardManager::Instance();
    const bool shown = buff > 0 || cards.IsCardOnOffer(MonthlyCardSlot1) || cards.IsCardOnOffer(MonthlyCardSlot2);
    ExComParts::Show(exCom_MonthlyCardUp->recTrans, shown);
    if (!shown) return;
    exCom_MonthlyCardUp->SetExCom(static_cast<int>(ComBuffTP::MOPPING_FAG_UP),
                                  Formula::FormatLanguage(MonthlyCardLang, fmt::format("{}", buff * 100)), MonthlyCardIds,
                                  nullptr);
}

// The buff is a fraction added to 1, and both ends of the item range count. With a buff of 0.5, 30
// of item 2005 become 45, while 50 of item 100 stay 50 because 100 lies outside the range.
int UIMoppingUpResult::Raised(int item, int count) const {
    if (buffup <= 0 || item < BuffItemMin || item > BuffItemMax) return count;
    return engine::FloatMath::RoundToInt((buffup + 1) * static_cast<float>(count));
}

// Cards are drawn before the stage is looked up, so with no passed stage the fixed reward is empty
// but the cards keep their blocks. The fixed part takes the stage's Reward for stamina and
// SweepsReward for the other payments, multiplied by the sweep count and then raised per item.
void UIMoppingUpResult::ResloveReward() {
    curDropGroup = MainLevelManager::Instance().CurMoppingDropPur();
    for (int i = 0; i < CardCount; ++i) SetSlipDrop(i);
    fixRewardDic.clear();
    curConfig = MainLevelManager::Instance().GetLastPassStage();
    if (!curConfig) {
        Log::Error("UIMoppingUpResult: no stage passed yet, nothing to sweep", LogColor::red);
        return;
    }
    ItemManager::Instance().SplitAward(isByPhysical ? curConfig->Reward : curConfig->SweepsReward, sMoppingNum,
                                       fixRewardDic, false);
    for (auto& [item, count] : fixRewardDic) count = Raised(item, count);
}

// Starts from an empty block with ID 0, which stays when there is no drop group or the draw
// expands to nothing; Claim skips such blocks. The sweep multiple is applied before the buff: one
// piece of 2003 at multiple 10 and buff 0.5 gives 15.
void UIMoppingUpResult::SetSlipDrop(int index) {
    sDropDatas[index] = DropBlock(0, 0, index);
    if (!curDropGroup) return;
    const DropBlock drawn = curDropGroup->Drop(true);
    rewardDicT.clear();
    ItemManager::Instance().DropItemSplit(drawn.ID, drawn.NUM, rewardDicT, false);
    // Only the first item of the expansion counts; none leaves the card empty.
    if (rewardDicT.size() == 0) return;
    const auto [item, n] = *rewardDicT.begin();
    sDropDatas[index] = DropBlock(item, Raised(item, sMoppingNum * n), index);
}

// sFlipIndex is both the number of cards turned and the next block to hand out, so it must return
// to 0 together with the card flags.
void UIMoppingUpResult::ResetState() {
    sFlipIndex = 0;
    sFlipCardState.fill(false);
    sFlipCard = false;
    sAutoFlipCard = false;
    sAutoFlipCardDelay = 0;
}

// The picked card gets block 0 whichever card it is, because blocks are dealt in order of turning.
// That is why the free claim can pay block 0 without remembering the pick. sFlipCard stays set, so
// later taps are ignored until the next sweep.
void UIMoppingUpResult::OnClickToShowReward(int index) {
    if (sFlipCard || index < 0 || index >= CardCount) return;
    sFlipCard = true;
    FlipCard(index, sDropDatas[sFlipIndex], sFlipIndex, true);
    sFlipCardState[index] = true;
    sAutoFlipCard = true;
    ++sFlipIndex;
}

// Idle until a pick sets sAutoFlipCard, then counts frame time up to the delay. The unturned cards
// take blocks 1 to 5 from left to right in index order: after picking card 4, cards 0, 1, 2, 3 and
// 5 follow. Claims open in the same frame, once every block has been dealt.
void UIMoppingUpResult::__onUpdate() {
    if (!sAutoFlipCard) return;
    sAutoFlipCardDelay += engine::Time::deltaTime();
    if (sAutoFlipCardDelay < sAutoFlipCardDelay_Fix) return;
    sAutoFlipCard = false;
    for (int i = 0; i < CardCount && sFlipIndex < CardCount; ++i) {
        if (sFlipCardState[i]) continue;
        FlipCard(i, sDropDatas[sFlipIndex], sFlipIndex, false);
        sFlipCardState[i] = true;
        ++sFlipIndex;
    }
    claimsOpen_ = true;
    OnRefreshGetRewardButton(true);
}

// Fills the card before its turn starts. The tag marks the player's own pick, so the automatic
// turns pass false for it.
void UIMoppingUpResult::FlipCard(int index, const DropBlock& block, int, bool clicked) {
    ExObjMoppingUPRewardItem* card = exObj_MoppingUPRewardItemArray[index].get();
    if (!card) return;
    if (card->recTrans_Tag)
        IconSprites::SetByLang(card->recTrans_Tag->gameObject()->GetComponent<engine::Image>(), "Daily_icon_take1");
    Shown(card->recTrans_Tag, clicked);
    Shown(card->recTrans_Open, true);
    const ItemConfigData data(block.ID);
    if (card->text_ItemNUM) card->text_ItemNUM->SetText(Formula::FormatNumber(block.NUM));
    if (card->text_ItemNAME) card->text_ItemNAME->SetText(Formula::GetLanguage(data.Name));
    const bool fragment = data.Type == FragmentType;
    if (card->exObj_ItemFrag) {
        ExComParts::Show(card->exObj_ItemFrag->recTrans, fragment);
        if (fragment) card->exObj_ItemFrag->SetItem(data.Icon, data.Color, "");
    }
    Shown(card->image_ItemICON, !fragment);
    if (!fragment && card->image_ItemICON) ItemManager::Instance().SetItemIcon(data, card->image_ItemICON.get());
    Shown(card->recTrans_Image_BgFrag, fragment);
    Shown(card->recTrans_Image_BgOther, !fragment);
    if (card->recTrans_New)
        IconSprites::SetByLang(card->recTrans_New->gameObject()->GetComponent<engine::Image>(), "new2");
    // Looks for an entry of the item, not for its count, and only fragments can carry the mark.
    Shown(card->recTrans_New, fragment && !ItemManager::Instance().Item().item.ContainsKey(block.ID));
    Shown(card->recTrans_Normal, false);
    // The callback runs when the turn ends, so it holds its own copies of the two references and
    // needs neither the card nor the screen.
    engine::Ref<engine::UiRect> face = card->recTrans_ItemBG, open = card->recTrans_Open;
    AnimationManager::Restart(card->DotAnims, FlipTween, [face, open] {
        Shown(face, true);
        Shown(open, false);
    });
}

void UIMoppingUpResult::OnRefreshGetRewardButton(bool enabled) {
    if (exObj_SingleReward && exObj_SingleReward->button_self) {
        CSExtention::SetEnable<engine::Image>(exObj_SingleReward->button_self.get(), enabled);
    }
    if (exCom_AllReward) exCom_AllReward->SetEnable(enabled);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetEnable(enabled);
}

// The dictionary has no access by position, so the row is found by stepping from the start; the
// bounds check above keeps the iterator before the end.
void UIMoppingUpResult::OnRefreshReward(ElementVertocalItem* cell, int index) {
    if (!cell || index < 0 || index >= static_cast<int>(fixRewardDic.size())) return;
    auto it = fixRewardDic.begin();
    std::advance(it, index);
    if (cell->exCom_ItemIcon) cell->exCom_ItemIcon->SetExCom(it->first, nullptr, false);
    if (cell->text_Num) cell->text_Num->SetText("×" + Formula::FormatNumber(it->second));
}

void UIMoppingUpResult::OnClickSingleReward() { Claim(1, static_cast<int>(DOT_ClaimWay::Normal)); }

void UIMoppingUpResult::ClaimReward(int way) { Claim(CardCount, way); }

void UIMoppingUpResult::VideoEnd(bool ok, const std::any&) {
    if (ok) ClaimReward(static_cast<int>(DOT_ClaimWay::Video));
}

// Tests CanClaim itself although Claim does so too: Claim returns nothing, and after it has run
// CanClaim is false, so only a test made beforehand tells whether the removal may be reported.
void UIMoppingUpResult::OnPurchasedByDiamondCallBack(bool success, const std::any&) {
    if (!success || !CanClaim()) return;
    ClaimReward(static_cast<int>(DOT_ClaimWay::Diamond));
    SDKHelper::Instance().Dot(DotID::DelItem,
                              {ItemManager::DIAMONDS, CommonData::Current().SkipAdsDiamondCost, DotID::MainBattleSweep});
}

// Pays the first blocks in order of turning: 1 is the picked card, CardCount all six. The claimed
// flag is set before anything is paid, so a second call during the payout returns at once.
void UIMoppingUpResult::Claim(int blocks, int way) {
    // Before the cards have turned, or a second time, a claim would pay what was not shown.
    if (!CanClaim()) return;
    claimed_ = true;
    OnRefreshGetRewardButton(false);
    if (PendingPaidSweep()) SetPendingPaid(0);
    // Merged by item before the reports, so each item is reported once with its total: 20 of 2005,
    // 40 of 103 and a card of ten 2003 make three reports.
    for (int i = 0; i < blocks; ++i)
        if (sDropDatas[i].ID != 0) ItemManager::AddCount(fixRewardDic, sDropDatas[i].ID, sDropDatas[i].NUM);
    for (const auto& [item, count] : fixRewardDic)
        SDKHelper::Instance().Dot(DotID::GetItem, {item, count, DotID::MainBattleSweep});
    Charge();
    const int stage = curConfig ? curConfig->ID : 0;
    LogicStatiscManager::Instance().Trigger(StatiscTP::MoppingLevel, stage, -1, 1, 1);
    AchievementManager::Instance().TriggerAchievementTask(AchievementType::MoppingStatistic, {1});
    TaskByPoolManager::Instance().TriggerPoolTask(PoolTaskType::MoppingStatistic, {1});
    SDKHelper::Instance().Dot(DotID::MainBattleSweep, {stage, sMoppingNum, way});
    ItemManager::Instance().OpenAward(fixRewardDic, [this](const ItemManager::ItemCountDic& r) { OnExit(r); }, 1, true);
}

// Reads the price from the common data and removes it only when enough is held; holding exactly
// the price is enough. The count is compared first so that the report matches what was really
// taken.
bool UIMoppingUpResult::Charge() {
    const CommonData& common = CommonData::Current();
    int item = 0, amount = 0;
    if (payTP == SweepsPayTP::Physical) {
        item = ItemManager::PHYSICAL;
        amount = common.SweepsByPhysicalCost;
    } else if (payTP == SweepsPayTP::Ticket) {
        item = ItemManager::SWEEPS;
        amount = common.SweepsCost;
    } else {
        return false;  // the advert or the diamonds were the price, taken on the level page
    }
    ItemManager& items = ItemManager::Instance();
    // A removal below zero removes nothing: only a removal that happened is reported.
    if (items.Item().Item(item) < amount) {
        Log::Warning(fmt::format("UIMoppingUpResult: {} of item {} to pay, {} held", amount, item, items.Item().Item(item)),
                     LogColor::yellow);
        return false;
    }
    items.ChangeItem(item, -amount);
    SDKHelper::Instance().Dot(DotID::DelItem, {item, amount, DotID::MainBattleSweep});
    return true;
}

void UIMoppingUpResult::OnExit(const ItemManager::ItemCountDic&) { OnClickExit(); }

// Gives the top bar back to tickets and stamina, which OnShow had replaced with coins, bricks,
// diamonds and wood.
void UIMoppingUpResult::OnClickExit() {
    UIManager::Instance().Close(Path, false, false, false);
    HudState::Send({HudAnchor::MiddleRight, true, ItemManager::SWEEPS, ItemManager::PHYSICAL});
}

void UIMoppingUpResult::AddResouce() {
    for (const DropBlock& block : sDropDatas)
        if (block.ID != 0) ItemManager::Instance().ChangeItem(block.ID, block.NUM, false);
}
