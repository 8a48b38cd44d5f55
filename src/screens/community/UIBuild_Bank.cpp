/*
 * Runs the bank's screen on top of BankManager, which owns the coins. OnShow takes the manager's
 * data and elapsed time, draws everything through Refresh, arms the claim buttons and starts a
 * tick; OnClose disarms and stops them. Between refreshes OnUpdate redraws only the amount, the
 * fill and the flying number. It works from the interval, output and capacity that Refresh cached,
 * so Refresh has to run before the first tick and after anything that changes the level or buffs.
 */
#include "screens/community/UIBuild_Bank.h"

#include <algorithm>
#include <any>
#include <cmath>

#include <fmt/format.h>

#include "config/ComBuffTP.h"
#include "config/ItemIds.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/offers/MonthlyCardManager.h"
#include "engine/platform/Application.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"
#include "ui/widgets/ExComCoinUpNum.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

/// The cards that raise the bank's output.
const std::vector<int> MonthlyCardIds{80, 90, 100};
// These two numbers are what IsCardOnOffer takes; they are not the card ids of MonthlyCardIds,
// which go to SetExCom.
constexpr int SupremeCardSlot = 1;
constexpr int LifetimeCardSlot = 2;
constexpr ProductClaim::Payout BankPayout{ItemIds::Coin, DotID::OpenSpaceSavingsCoin, PoolTaskType::ClaimBank};

BankManager& Bank() { return BankManager::Instance(); }

}  // namespace

void UIBuild_Bank::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::UiRect* root = RootAniTrans();
    engine::UiRect* content = ExComParts::ChildRect(root, "BG/Content");
    if (content) levelup.emplace(content);
    // The claim asks the manager for the amount on each call instead of using localData, which
    // stays null until the first OnShow. Missing data counts as 0 coins.
    claim = std::make_unique<ProductClaim>(content, [] {
        const BankLocalData* data = Bank().LocalData();
        return data ? data->CurrentContent : 0;
    });
    levelTexts.text_Num1 = ExComParts::Child<engine::Text>(content, "LC_500013/Text_Num1");
    levelTexts.text_Num1Add = ExComParts::Child<engine::Text>(content, "LC_500013/Text_Num1Add");
    levelTexts.text_Num2 = ExComParts::Child<engine::Text>(content, "LC_500014/Text_Num2");
    levelTexts.text_Num2Add = ExComParts::Child<engine::Text>(content, "LC_500014/Text_Num2Add");
    image_BGMoney = ExComParts::Child<engine::Image>(content, "_Ani/Image_AniBg/_BGMoney");
    if (engine::UiRect* aniBg = ExComParts::ChildRect(content, "_Ani/Image_AniBg"))
        skeleton = aniBg->gameObject()->GetComponentInChildren<engine::SkeletonPlayer>(true);
    text_ResNum = ExComParts::Child<engine::Text>(content, "_Ani/Img_BGResNum/Text_ResNum");
    recTrans_Producing = ExComParts::ChildRect(content, "_Ani/Img_BGResNum/LC_500016");
    recTrans_Full = ExComParts::ChildRect(content, "_Ani/Img_BGResNum/LC_500015");
    recTrans_FlyMoney = ExComParts::ChildRect(content, "_Ani/_FlyMoney");
    button_Return = ExComParts::Child<engine::Button>(content, "Button_Return");
    if (engine::UiRect* card = ExComParts::ChildRect(root, "BG/ExCom_MonthlyCardUp"))
        exCom_MonthlyCardUp = std::make_unique<ExComMonthlyCardUp>(card);
    // A missing node is only logged and the screen still opens, so later uses of the optional
    // nodes check for null. The claim object itself is built above in every case.
    if (!levelup || !claim->claimBtn || !text_ResNum || !recTrans_FlyMoney || !button_Return)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIBuild_Bank::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuild_Bank::OnClickReturn);
    if (levelup && levelup->moneyBtn && levelup->moneyBtn->button_self)
        levelup->moneyBtn->button_self->onClick().AddListener([this] {
            // The flag telling whether the level rose is ignored: the whole screen is redrawn
            // either way.
            if (levelup) levelup->OnClickToLevelup([this](bool) { Refresh(); });
        });
}

void UIBuild_Bank::OnShow(const ShowArgs&) {
    localData = &Bank().Data();
    SetMonthlyCard();
    // Joins the production step already under way in the manager. With a 60-second interval and 20
    // seconds elapsed, the first redraw comes after 40 seconds. The animation below starts from
    // the same value, so this has to come first.
    curtime = Bank().sInerval;
    Refresh();
    claim->Arm(
        AD_Placement::OpenSpaceSavingsCoin, [this](int way) { Claim(way); },
        [this](int way) {
            // Reports the diamonds spent before the claim runs, so the spending event precedes the
            // one for the coins gained.
            if (way == static_cast<int>(DOT_ClaimWay::Diamond))
                SDKHelper::Instance().Dot(DotID::DelItem, {ItemIds::Diamond, CommonData::Current().SkipAdsDiamondCost,
                                                            DotID::OpenSpaceSavingsCoin});
            Claim(way);
        });
    if (skeleton)
        if (engine::TrackPlay* play = skeleton->SetAnimation(0, AnimationName, true)) play->trackTime = curtime;
    tick_.Start([this] { OnUpdate(); });
    ProductScreenParts::BroadcastBuildUI(true);
}

void UIBuild_Bank::OnClose() {
    claim->Disarm();
    if (exCom_MonthlyCardUp) exCom_MonthlyCardUp->CloseExCom();
    tick_.Stop();
}

// Also passed to the card widget as its callback, so the offer and its percentage are worked out
// again from the current buff. The buff is a fraction: 0.2 is shown as 20. A card on offer without
// a buff still shows the panel, with 0.
void UIBuild_Bank::SetMonthlyCard() {
    if (!exCom_MonthlyCardUp) return;
    const float buff = BuffManager::Instance().GetComBuff(static_cast<int>(ComBuffTP::BANK_UP));
    const MonthlyCardManager& cards = MonthlyCardManager::Instance();
    const bool shown = buff > 0 || cards.IsCardOnOffer(SupremeCardSlot) || cards.IsCardOnOffer(LifetimeCardSlot);
    ExComParts::Show(exCom_MonthlyCardUp->recTrans, shown);
    if (!shown) return;
    exCom_MonthlyCardUp->SetExCom(static_cast<int>(ComBuffTP::BANK_UP),
                                  Formula::FormatLanguage(MonthlyCardText, fmt::format("{}", buff * 100)),
                                  MonthlyCardIds, [this] { SetMonthlyCard(); });
}

void UIBuild_Bank::Refresh() {
    BankManager& bank = Bank();
    curCFG = bank.GetCurrentBuildCFG();
    const Build_BankLevelConfig* next = bank.GetNextBuildCFG();
    if (levelup) levelup->RefreshSection();
    if (!curCFG) return;
    if (skeleton && skeleton->HasSkin(curCFG->SkinName)) skeleton->SetSkin(curCFG->SkinName);
    addUpNum = bank.GetAddUPNum();
    upMaxNum = bank.GetMaxUPContent();
    // Forces ShowFill to set the sprite again: the skin may have changed with the level while the
    // fill index stayed the same.
    bgIndex = -1;
    ShowFill();
    levelTexts.Show(curCFG, next);
    minRefreshTime = static_cast<float>(curCFG->ProductInterval);
    if (text_ResNum) text_ResNum->SetText(Formula::FormatNumber(localData ? localData->CurrentContent : 0));
    claim->Refresh();
}

void UIBuild_Bank::ShowFill() {
    const int content = localData ? localData->CurrentContent : 0;
    const bool full = content >= upMaxNum;
    ExComParts::Show(recTrans_Producing, !full);
    ExComParts::Show(recTrans_Full, full);
    // Rounds the fill up to thirds. With a capacity of 100, 0 coins give 0, 1 gives 1, 34 gives
    // ceil(1.02) = 2 and 67 gives 3. Index 3 therefore appears before the bank is full, and the
    // label is decided separately. A capacity of 0 counts as full.
    const float quarters = upMaxNum > 0 ? std::ceil(static_cast<float>(content) / static_cast<float>(upMaxNum) * 3) : 3;
    const int index = std::clamp(static_cast<int>(quarters), 0, 3);
    // Skips the sprite lookup on ticks that stay within the same third.
    if (index == bgIndex || !curCFG) return;
    bgIndex = index;
    if (image_BGMoney)
        image_BGMoney->SetSprite(
            SpriteAtlasHelper::Instance().GetSprite(fmt::format(fmt::runtime(BgSpritePath), curCFG->SkinName, bgIndex)));
}

void UIBuild_Bank::OnUpdate() {
    curtime += engine::Time::deltaTime();
    if (curtime < minRefreshTime) return;
    curtime = 0;
    if (text_ResNum) text_ResNum->SetText(Formula::FormatNumber(localData ? localData->CurrentContent : 0));
    claim->Refresh();
    ShowFill();
    // Flies on each step, also when the store is full and the amount no longer grows.
    if (recTrans_FlyMoney) ExComCoinUpNum::Fly(recTrans_FlyMoney.get(), addUpNum);
}

void UIBuild_Bank::Claim(int way) {
    const bool claimed = claim->ClaimStore(BankPayout, way, [this] {
        // The store is emptied before the redraw, so the text and buttons show the amount left
        // after the claim.
        Bank().GetCurrentContentReward();
        Refresh();
    });
    if (claimed) CheckThirdClaim();
}

void UIBuild_Bank::CheckThirdClaim() {
    FuncRecordManager& records = FuncRecordManager::Instance();
    records.AddFuncNum(ThirdClaimCounter);
    // Compares for equality because the counter keeps rising: the third successful claim sends the
    // event, while the fourth reads 4 and does not. Single and doubled claims count alike.
    if (records.GetFuncNum(ThirdClaimCounter) != 3) return;
    const bool ios = engine::Application::platform() == engine::Platform::IOS;
    SdkStatisticManager::Instance().DOT(ios ? ThirdClaimTokenIos : ThirdClaimToken, "", "adjust");
}

void UIBuild_Bank::OnClickReturn() {
    UIManager::Instance().Close(AssetsName());
    ProductScreenParts::BroadcastBuildUI(false);
}
