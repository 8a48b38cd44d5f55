/*
 * Runs the woodshed screen. The template's nodes are bound once; each show then reads the store
 * and the level rows from WoodshedManager and starts a tick. OnShow calls Refresh for a full
 * redraw, while OnUpdate redraws only the countdown and, once per production interval, the stored
 * amount. The screen follows production with its own clock, curtime, which starts from the
 * manager's. RefreshDoubleSpeed skips seconds it has already drawn, so OnClose has to reset
 * lastLeft before the next show.
 */
#include "screens/community/UIBuild_Woodshed.h"

#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "framework/BattleMsg.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "screens/community/ExComWoodUpNum.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

constexpr int SecondsText = 206;
// Goes to ClaimStore for single and doubled claims alike, so they credit the same item and report
// under the same id.
constexpr ProductClaim::Payout WoodPayout{ItemIds::Wood, DotID::Build_WoodsGet, PoolTaskType::ClaimWoolShield};

WoodshedManager& Shed() { return WoodshedManager::Instance(); }

}  // namespace

// A node that is not found stays null, and its users test for that. The claim is created in any
// case, because OnShow, Refresh and OnClose use it without a test; levelup stays empty when there
// is no Content node.
void UIBuild_Woodshed::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::UiRect* content = ExComParts::ChildRect(RootAniTrans(), "Content");
    if (content) levelup.emplace(content, "LC_500159");
    // The amount is read at each call rather than stored, so it follows production and earlier
    // claims. Without data it counts as 0.
    claim = std::make_unique<ProductClaim>(content, [] {
        const WoodshedLocalData* data = Shed().LocalData();
        return data ? data->CurrentContent : 0;
    });
    levelTexts.text_Num1 = ExComParts::Child<engine::Text>(content, "LC_500013/Img_WoodIcon1/Text_Num1");
    levelTexts.text_Num1Add = ExComParts::Child<engine::Text>(content, "LC_500013/Img_WoodIcon1/Text_Num1/Text_Num1Add");
    levelTexts.text_Num2 = ExComParts::Child<engine::Text>(content, "LC_500014/Img_WoodIcon2/Text_Num2");
    levelTexts.text_Num2Add = ExComParts::Child<engine::Text>(content, "LC_500014/Img_WoodIcon2/Text_Num2/Text_Num2Add");
    if (engine::UiRect* aniBg = ExComParts::ChildRect(content, "_Ani/Image_AniBg"))
        skeleton = aniBg->gameObject()->GetComponentInChildren<engine::SkeletonPlayer>(true);
    button_AdsSpeedUp = ExComParts::Child<engine::Button>(content, "_Ani/Button_AdsSpeedUp");
    image_AdsSpeedUp = ExComParts::Child<engine::Image>(content, "_Ani/Button_AdsSpeedUp");
    recTrans_Double = ExComParts::ChildRect(content, "_Ani/_Double");
    image_Double = ExComParts::Child<engine::Image>(content, "_Ani/_Double");
    text_TimeNum = ExComParts::Child<engine::Text>(content, "_Ani/_Double/LC_500192/Text_TimeNum");
    text_ResNum = ExComParts::Child<engine::Text>(content, "_Ani/Img_BGResNum/Text_ResNum");
    recTrans_Producing = ExComParts::ChildRect(content, "_Ani/Img_BGResNum/LC_500016");
    recTrans_Full = ExComParts::ChildRect(content, "_Ani/Img_BGResNum/LC_500048");
    recTrans_FlyWood = ExComParts::ChildRect(content, "_Ani/_FlyWood");
    button_Return = ExComParts::Child<engine::Button>(content, "Button_Return");
    if (!levelup || !claim->claimBtn || !text_ResNum || !recTrans_FlyWood || !button_Return || !button_AdsSpeedUp)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIBuild_Woodshed::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuild_Woodshed::OnClickReturn);
    if (button_AdsSpeedUp) button_AdsSpeedUp->onClick().AddListener(this, &UIBuild_Woodshed::OnClickSpeedUp);
    if (levelup && levelup->moneyBtn && levelup->moneyBtn->button_self)
        levelup->moneyBtn->button_self->onClick().AddListener([this] {
            // The result is ignored: whatever it is, the level, skin, interval and capacity are
            // read again.
            if (levelup) levelup->OnClickToLevelup([this](bool) { Refresh(); });
        });
}

void UIBuild_Woodshed::OnShow(const ShowArgs&) {
    localData = &Shed().Data();
    // Both are hidden first, and RefreshDoubleSpeed then shows the one that applies. Its double
    // branch starts the gold animation only while the panel is inactive, so a panel left visible
    // here would keep the old animation.
    ExComParts::Show(button_AdsSpeedUp, false);
    ExComParts::Show(recTrans_Double, false);
    // Must precede Refresh, which starts the animation at curtime.
    curtime = Shed().sInerval;
    Refresh();
    if (image_AdsSpeedUp) IconSprites::SetByLang(image_AdsSpeedUp.get(), SpeedUpSprite);
    // Both callbacks claim with the way they are given. The second also reports the diamonds
    // spent, after the claim's own reports and only when the way is Diamond.
    claim->Arm(
        AD_Placement::WoodsDoubleGet, [this](int way) { Claim(way); },
        [this](int way) {
            Claim(way);
            if (way == static_cast<int>(DOT_ClaimWay::Diamond))
                SDKHelper::Instance().Dot(DotID::DelItem, {ItemIds::Diamond, CommonData::Current().SkipAdsDiamondCost,
                                                            DotID::Build_WoodsGet});
        });
    ProductScreenParts::BroadcastBuildUI(true);
    // Started after Refresh has set minRefreshTime; at its initial 0 the first tick would already
    // count as a production step.
    tick_.Start([this] { OnUpdate(); });
}

void UIBuild_Woodshed::OnClose() {
    // OnShow hides the button and the panel again. If lastLeft still matched the seconds left,
    // RefreshDoubleSpeed would return early and leave both hidden.
    lastLeft = NothingShown;
    claim->Disarm();
    ProductScreenParts::BroadcastBuildUI(false);
    tick_.Stop();
}

void UIBuild_Woodshed::Refresh() {
    WoodshedManager& shed = Shed();
    curCFG = shed.GetCurrentBuildCFG();
    const Build_WoodshedLevelConfig* next = shed.GetNextBuildCFG();
    // Without a level row the previous skin, interval and amount stay in use.
    if (curCFG) {
        if (skeleton && skeleton->HasSkin(curCFG->SkinName)) skeleton->SetSkin(curCFG->SkinName);
        minRefreshTime = static_cast<float>(curCFG->ProductInterval);
        addNum = curCFG->ProductValue;
    }
    levelTexts.Show(curCFG, next);
    ShowFull();
    RefreshDoubleSpeed();
    if (levelup) levelup->RefreshSection();
    if (text_ResNum) text_ResNum->SetText(Formula::FormatNumber(localData ? localData->CurrentContent : 0));
    claim->Refresh();
}

void UIBuild_Woodshed::ShowFull() {
    // Reaching the capacity is enough: 100 stored of 100 is full. Without a level row or data the
    // store counts as still producing.
    const bool full = curCFG && localData && localData->CurrentContent >= curCFG->MaxContent;
    ExComParts::Show(recTrans_Producing, !full);
    ExComParts::Show(recTrans_Full, full);
}

void UIBuild_Woodshed::RefreshDoubleSpeed() {
    const std::int64_t left = (localData ? localData->DoubleSpeedTimestamp : -1) - TimeTools::GetTimeStamp();
    // Ticks come far more often than the whole seconds change, so most of them end here.
    if (left == lastLeft) return;
    lastLeft = left;
    // The difference goes on falling after the end, so this branch runs again each second and sets
    // the animation back to curtime.
    if (left < 1) {
        ExComParts::Show(button_AdsSpeedUp, true);
        ExComParts::Show(recTrans_Double, false);
        PlayAnimation(NormalAnimation, 1);
        return;
    }
    const float max = static_cast<float>(CommonData::Current().WoodsDoubleSpeedTime);
    // With 150 of 200 seconds left the bar is 0.75 full. It is capped at 1, and a configured time
    // of 0 gives an empty bar instead of a division by zero.
    if (image_Double) image_Double->SetFillAmount(max > 0 ? std::min(1.0f, static_cast<float>(left) / max) : 0);
    if (text_TimeNum) text_TimeNum->SetText(std::to_string(left) + Formula::GetLanguage(SecondsText));
    // Runs on the change to double speed only; later seconds update just the bar and the text, and
    // the animation plays on.
    if (recTrans_Double && !recTrans_Double->gameObject()->IsActiveSelf()) {
        ExComParts::Show(recTrans_Double, true);
        PlayAnimation(DoubleAnimation, 2);
        ExComParts::Show(button_AdsSpeedUp, false);
    }
}

void UIBuild_Woodshed::PlayAnimation(const char* name, float timeScale) {
    if (!skeleton) return;
    if (engine::TrackPlay* play = skeleton->SetAnimation(0, name, true)) {
        play->trackTime = curtime;
        play->timeScale = timeScale;
    }
}

void UIBuild_Woodshed::OnUpdate() {
    RefreshDoubleSpeed();
    // At ProductSpeed 2 an interval of 10 passes in about 5 seconds. The clock then restarts at 0,
    // dropping any excess.
    curtime += engine::Time::deltaTime() * Shed().ProductSpeed;
    if (curtime <= minRefreshTime) return;
    curtime = 0;
    if (text_ResNum) text_ResNum->SetText(Formula::FormatNumber(localData ? localData->CurrentContent : 0));
    claim->Refresh();
    ShowFull();
    if (recTrans_FlyWood) ExComWoodUpNum::Fly(recTrans_FlyWood.get(), addNum);
}

void UIBuild_Woodshed::Claim(int way) {
    // The store is collected inside the callback, and Refresh follows so that the amount and the
    // claim buttons show what is left.
    claim->ClaimStore(WoodPayout, way, [this] {
        Shed().GetCurrentContentReward();
        Refresh();
    });
}

void UIBuild_Woodshed::OnClickSpeedUp() { UIManager::Instance().Show(AddSpeedPath); }

void UIBuild_Woodshed::OnClickReturn() {
    // Sent before the close begins. OnClose sends it too, which covers closes that do not come
    // from this button.
    ProductScreenParts::BroadcastBuildUI(false);
    UIManager::Instance().Close(AssetsName());
}
