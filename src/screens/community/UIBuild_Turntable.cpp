/*
 * Runs the turntable screen from payment to reward. A free click, a finished advert or a diamond
 * payment takes one spin from the day's counts and calls Turn, which draws the area, stores it as
 * pending and works out the motion. OnUpdate then moves the wheel frame by frame, and on arrival
 * OfferReward opens the pop-up whose callbacks lead to OnRewardTaken. Two states hold back new
 * spins: isTurning while the wheel moves, and LastTurnArea in the saved record, which is 0 or more
 * until the reward is taken.
 */
#include "screens/community/UIBuild_Turntable.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "config/Build_TurnableAreaConfig.h"
#include "config/ItemIds.h"
#include "data/CommonData.h"
#include "data/items/IconSprites.h"
#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "screens/community/ProductScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

TurntableManager& Wheel() { return TurntableManager::Instance(); }

std::string Percent(float factor) { return fmt::format("{}%", factor * 100); }

std::string Left(int left, int max) { return fmt::format("{0}/{1}", left, max); }

}  // namespace

void UIBuild_Turntable::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::UiRect* content = ExComParts::ChildRect(RootAniTrans(), "BG/Content");
    if (content) levelup.emplace(content);
    text_Num = ExComParts::Child<engine::Text>(content, "LC_500034/Text_Num");
    text_Num1Add = ExComParts::Child<engine::Text>(content, "LC_500034/Text_Num/Text_Num1Add");
    recTrans_Turntable = ExComParts::ChildRect(content, "Img_AniBG/_Turntable");
    image_Pointer = ExComParts::Child<engine::Image>(content, "Img_AniBG/_Pointer");
    image_Title = ExComParts::Child<engine::Image>(content, "Img_AniBG/Img_Title");
    text_LeftVideo = ExComParts::Child<engine::Text>(content, "Img_AniBG/Text_LeftVideo");
    text_LeftFree = ExComParts::Child<engine::Text>(content, "Img_AniBG/Text_LeftFree");
    recTrans_NoneLeft = ExComParts::ChildRect(content, "Img_AniBG/LC_500036");
    exCom_VideoBtn = ExComParts::Wrap<ExComVideoBtn01>(content, "BtnLayout/ExCom_VideoBtn");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(content, "BtnLayout/ExCom_DiamondBtn");
    button_Free = ExComParts::Child<engine::Button>(content, "BtnLayout/ExObj_Free");
    button_Return = ExComParts::Child<engine::Button>(content, "Button_Return");
    bool allAreas = true;
    for (int i = 0; i < AreaCount; ++i) {
        areas[static_cast<std::size_t>(i)] = ExComParts::Wrap<ExComTurntableArea>(
            recTrans_Turntable.get(), "_ExComTurntableArea (" + std::to_string(i) + ")");
        allAreas = allAreas && areas[static_cast<std::size_t>(i)];
    }
    // A missing node is logged but does not stop the screen, so the methods below test a widget
    // before they use it.
    if (!levelup || !recTrans_Turntable || !exCom_VideoBtn || !exCom_DiamondBtn || !button_Free || !button_Return ||
        !allAreas)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIBuild_Turntable::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuild_Turntable::OnClickReturn);
    if (button_Free) button_Free->onClick().AddListener(this, &UIBuild_Turntable::OnClickFree);
    if (levelup && levelup->moneyBtn && levelup->moneyBtn->button_self)
        levelup->moneyBtn->button_self->onClick().AddListener([this] {
            if (levelup) levelup->OnClickToLevelup([this](bool) { Refresh(); });
        });
}

void UIBuild_Turntable::OnShow(const ShowArgs&) {
    // Refresh, CanPay and Turn read the day's counts through this pointer, so it is set first.
    localData = &Wheel().Data();
    const auto willClick = [this] { return CanPay(); };
    if (exCom_VideoBtn)
        exCom_VideoBtn->SetExCom(
            AD_Placement::Turntable, [this](bool ok, const std::any&) { OnVideoEnd(ok); }, {}, willClick);
    Refresh();
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            CommonData::Current().SkipAdsDiamondCost, [this](bool paid, const std::any&) { OnDiamondPaid(paid); }, {},
            true, willClick);
    if (recTrans_Turntable) recTrans_Turntable->SetLocalRotation(engine::Quaternion::identity());
    turnedAngle = 0;
    tick_.Start([this] { OnUpdate(); });
    isTurning = false;
    // An area of 0 or more is a reward drawn but not yet taken. The buttons are locked here, after
    // Refresh may have enabled them, and the offer uses up no further spin.
    if (localData->LastTurnArea >= 0) {
        curArea = localData->LastTurnArea;
        // The double comes from the record, not from a new IsDoubled call, because the doubled
        // areas can change with the day.
        curDouble = localData->LastTurnRewardDouble;
        SetSpinEnabled(false);
        OfferReward();
    }
    if (image_Title) IconSprites::SetByLang(image_Title.get(), TitleSprite);
    ProductScreenParts::BroadcastBuildUI(true);
}

void UIBuild_Turntable::OnClose() {
    if (exCom_VideoBtn) exCom_VideoBtn->CloseExCom();
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    ProductScreenParts::BroadcastBuildUI(false);
    // A spin still turning is dropped here; its reward stays pending in the record.
    tick_.Stop();
    // claimWay is left as it is, so a reward offered again by this same screen object still
    // reports how its spin was paid.
    isTurning = false;
}

void UIBuild_Turntable::Refresh() {
    TurntableManager& wheel = Wheel();
    const CommonData& common = CommonData::Current();
    if (levelup) levelup->RefreshSection();
    const Build_TurntableLevelConfig* cur = wheel.GetCurrentBuildCFG();
    const Build_TurntableLevelConfig* next = wheel.GetNextBuildCFG();
    if (text_Num && cur) text_Num->SetText(Percent(cur->AddUpPrama));
    ExComParts::Show(text_Num1Add, next != nullptr);
    if (text_Num1Add && next && wheel.CanLevelup()) text_Num1Add->SetText(Percent(next->AddUpPrama));
    const int free = localData ? localData->FreeCount : 0;
    const int paid = localData ? localData->ViedeoCount : 0;
    if (text_LeftFree) text_LeftFree->SetText(Left(free, common.TurntableFreeMaxCount));
    // Free spins come first: while one is left, both paid buttons are hidden. With 0 free and 2
    // paid they show enabled; with 0 and 0 they stay visible but disabled, beside the none-left
    // label.
    ExComParts::Show(button_Free, free >= 1);
    ExComParts::Show(text_LeftFree, free >= 1);
    if (exCom_VideoBtn) {
        exCom_VideoBtn->SetActive(free < 1);
        exCom_VideoBtn->SetEnable(paid >= 1);
    }
    if (exCom_DiamondBtn) {
        exCom_DiamondBtn->SetActive(free < 1);
        exCom_DiamondBtn->SetEnable(paid >= 1);
    }
    if (text_LeftVideo) text_LeftVideo->SetText(Left(paid, common.TurntableVideoMaxCount));
    ExComParts::Show(recTrans_NoneLeft, paid < 1);
    ExComParts::Show(text_LeftVideo, free < 1 && paid >= 1);
    const auto& rows = Build_TurnableAreaConfig::ConfigList();
    // Slot and row are matched by position, not by ID: the third row goes to areas[2]. The shorter
    // list ends the loop.
    for (std::size_t i = 0; i < areas.size() && i < rows.size(); ++i)
        if (areas[i]) areas[i]->SetExCom(rows[i]->ID);
}

// Tested on the click and again when the payment reports back, as the state may change in between.
// A free spin still left blocks payment: 3 free and 3 paid gives false.
bool UIBuild_Turntable::CanPay() const {
    return !isTurning && localData && localData->LastTurnArea < 0 && localData->ViedeoCount >= 1 &&
           localData->FreeCount < 1;
}

void UIBuild_Turntable::OnClickFree() {
    // LastTurnArea is tested as well because isTurning is already false between the wheel's stop
    // and the claim, while the reward is still pending.
    if (isTurning || !localData || localData->LastTurnArea >= 0 || localData->FreeCount < 1) return;
    claimWay = static_cast<int>(DOT_ClaimWay::Normal);
    isVideoTurn = false;
    Wheel().UseFreeTurn();
    Turn();
}

void UIBuild_Turntable::OnVideoEnd(bool ok) {
    if (!ok || !CanPay()) return;
    Wheel().UseVideoTurn();
    isVideoTurn = true;
    claimWay = static_cast<int>(DOT_ClaimWay::Video);
    Turn();
}

void UIBuild_Turntable::OnDiamondPaid(bool paid) {
    if (!paid || !CanPay()) return;
    // Diamond and advert spins draw on the same daily count.
    Wheel().UseVideoTurn();
    isVideoTurn = true;
    claimWay = static_cast<int>(DOT_ClaimWay::Diamond);
    Turn();
    SDKHelper::Instance().Dot(DotID::DelItem,
                              {ItemIds::Diamond, CommonData::Current().SkipAdsDiamondCost, DotID::TurnTable});
}

// Needs localData set and the spin already taken from its count, since the number reported below
// is what is left after this spin.
void UIBuild_Turntable::Turn() {
    TurntableManager& wheel = Wheel();
    const CommonData& common = CommonData::Current();
    curArea = wheel.GetDrop().ID;
    curDouble = wheel.IsDoubled(curArea) ? 2 : 1;
    wheel.SaveTurnDrop(curArea);
    const int left = isVideoTurn ? localData->ViedeoCount : localData->FreeCount;
    SDKHelper::Instance().Dot(DotID::TurntableRun, {curArea, isVideoTurn ? 1 : 0, left, curDouble});
    // The upper bound is not part of the range, hence the added 1: limits of 3 and 3 give 3.
    const int extra = engine::Random::Range(common.TurntableMinEmptyTurn, common.TurntableMaxEmptyTurn + 1);
    SetSpinEnabled(false);
    const Build_TurnableAreaConfig* area = Build_TurnableAreaConfig::GetConfigByID(curArea);
    const float z = recTrans_Turntable ? recTrans_Turntable->localEulerAngles().z : 0;
    // Clockwise motion lowers z, so the distance is the whole turns plus the current angle minus
    // the area's angle. From 30 to an area at 120 with 3 extra turns: 1080 + 30 - 120 = 990, and
    // 30 - 990 = -960 points the same way as 120.
    targetAngle = static_cast<float>(extra) * 360 + (std::fmod(z, 360.0f) - (area ? area->Angle : 0));
    // A table without extra turns could leave nothing to turn: go round once instead.
    if (targetAngle <= 0) targetAngle += 360;
    const float max = common.TurntablebMaxSpeed;
    // Both rates follow from v² = 2·a·s, with s a share of the distance, so both shares must be
    // above 0. With top speed 720, 990 degrees and shares of 0.2 and 0.3, the wheel speeds up over
    // 198 degrees at about 1309 and slows over the last 297 at about 873, from 693 degrees on.
    acceleration = max * max / (2 * targetAngle * common.TurntableAddSpeedRota);
    deceleration = max * max / (2 * targetAngle * common.TurntableDelSpeedRota);
    slowFrom = targetAngle * (1 - common.TurntableDelSpeedRota);
    turnedAngle = 0;
    speed = 0;
    isTurning = true;
}

void UIBuild_Turntable::OnUpdate() {
    if (!isTurning) return;
    const float dt = engine::Time::deltaTime();
    const float max = CommonData::Current().TurntablebMaxSpeed;
    if (turnedAngle < slowFrom) {
        if (speed < max) speed += std::min(max, acceleration * dt);
    } else {
        // The floor keeps the wheel moving if the speed runs out before the distance does; at
        // speed 0 it would never arrive and the reward would not be offered.
        speed = std::max(MinSpeed, speed - std::max(0.0f, deceleration * dt));
    }
    float step = speed * dt;
    const bool arrived = turnedAngle + step >= targetAngle;
    // The last step is cut to what remains, so a long frame cannot carry the wheel past the drawn
    // angle.
    if (arrived) step = targetAngle - turnedAngle;
    if (recTrans_Turntable) {
        engine::Vector3 euler = recTrans_Turntable->localEulerAngles();
        euler.z -= step;  // clockwise
        recTrans_Turntable->SetLocalEulerAngles(euler);
    }
    if (!arrived) {
        turnedAngle += step;
        return;
    }
    isTurning = false;
    turnedAngle = 0;
    OfferReward();
}

// Relies on curArea and curDouble, set by Turn or, for a pending reward, by OnShow.
void UIBuild_Turntable::OfferReward() {
    const ItemIDNum reward = Wheel().CurLevelAreaRewardNum(curArea);
    // The first callback is the plain claim and reports Normal whatever paid for the spin; the
    // second, for the claim with an advert, reports claimWay.
    ItemManager::Instance().OpenAward(
        reward.ID, reward.Num * curDouble,
        [this](const ItemManager::ItemCountDic& dic) { OnRewardTaken(static_cast<int>(DOT_ClaimWay::Normal), dic); },
        [this](const ItemManager::ItemCountDic& dic) { OnRewardTaken(claimWay, dic); }, nullptr,
        AD_Placement::TurntableDuobleReward, true);
}

void UIBuild_Turntable::OnRewardTaken(int way, const ItemManager::ItemCountDic& credited) {
    Wheel().SaveTurnDrop(-1);
    // Enables the paid buttons without looking at the counts. Refresh has to follow, as it
    // disables them again when no paid spin is left.
    SetSpinEnabled(true);
    SDKHelper::ItemCounts added;
    for (const auto& [id, count] : credited) added.emplace_back(id, count);
    SDKHelper::Instance().Dot(DotID::TurntableRewardGet, nullptr, &added, {curArea, curDouble, way});
    Refresh();
}

// Level-up is locked too, so the reward cannot change level through this screen between draw and
// claim. The return button stays usable, so a player can leave during a spin.
void UIBuild_Turntable::SetSpinEnabled(bool on) {
    if (exCom_VideoBtn) exCom_VideoBtn->SetEnable(on);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetEnable(on);
    if (button_Free) button_Free->SetInteractable(on);
    if (levelup && levelup->moneyBtn && levelup->moneyBtn->button_self)
        levelup->moneyBtn->button_self->SetInteractable(on);
}

void UIBuild_Turntable::OnClickReturn() {
    ProductScreenParts::BroadcastBuildUI(false);
    UIManager::Instance().Close(AssetsName());
}
