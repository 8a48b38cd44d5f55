/*
 * Sells timed buffs for adverts or diamonds and shows how long each one still runs. OnShow takes
 * the manager's data and buff ids, fills the panel through RefreshInfo and starts a tick that
 * repaints the timers at a fixed interval. Both kinds of purchase end in BuyEnd, which adds the
 * buff, counts the purchase towards the diamond bonus and animates the progress slider before the
 * panel is refreshed. Buff ids and widgets are matched by index throughout, and that index also
 * travels through the button callbacks.
 */
#include "screens/community/UIBuild_TempleFair.h"

#include <algorithm>

#include "config/CommonBuffConfig.h"
#include "config/ItemIds.h"
#include "data/account/BuffManager.h"
#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "platform/AD_Placement.h"
#include "platform/SDKHelper.h"
#include "screens/community/ProductScreenParts.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// Colours put into the remaining-time text: the first while time is left, the second once none is.
constexpr const char* Alive = "00ff00";
constexpr const char* Expired = "FF0000";

// Skips the call when the part is already in the wanted state, since the timers run this on every
// refresh.
template <class T>
void ShowIfChanged(const engine::Ref<T>& part, bool on) {
    if (part && part->gameObject()->IsActiveSelf() != on) ExComParts::Show(part, on);
}

}  // namespace

void UIBuild_TempleFair::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    SetUseLowFrame(false);
    engine::UiRect* content = ExComParts::ChildRect(RootAniTrans(), "BG/Content");
    recTrans_Buffs = ExComParts::ChildRect(content, "_Buffs");
    slider_Progress = ExComParts::Child<engine::Slider>(content, "Progress");
    recTrans_ProgressDetail = ExComParts::ChildRect(content, "Progress/ProgressDetail");
    text_LevelUpgrade = ExComParts::Child<engine::Text>(content, "Progress/LevelUpgrade");
    recTrans_Icon = ExComParts::ChildRect(content, "_Icon");
    text_Level = ExComParts::Child<engine::Text>(content, "_Icon/Level");
    button_Return = ExComParts::Child<engine::Button>(content, "Button_Return");
    for (int i = 0; i < BuffCount; ++i)
        if (engine::UiRect* r = ExComParts::ChildRect(content, "_Buffs/_Buff (" + std::to_string(i) + ")"))
            buffs[i] = std::make_unique<ExObjBuild5Buff>(r);
    // Only logged: the screen carries on, and the code using these nodes tests them for null.
    if (!slider_Progress || !text_LevelUpgrade || !text_Level || !button_Return)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIBuild_TempleFair::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuild_TempleFair::OnClickReturn);
}

void UIBuild_TempleFair::OnShow(const ShowArgs&) {
    // Both members must be set before the refreshes below, which read the count from LocalData and
    // loop over _buffIds.
    LocalData = &TempleFairManager::Instance().Data();
    _buffIds = TempleFairManager::Instance().ComBuffIDS;
    RefreshInfo();
    RefreshTimers();
    tick_.Start([this] { OnUpdate(); });
    ProductScreenParts::BroadcastBuildUI(true);
}

void UIBuild_TempleFair::OnClose() {
    ProductScreenParts::BroadcastBuildUI(false);
    tick_.Stop();
}

// Null when either list is too short or the template lacked the node. The refresh loops stop at
// the first null, so widgets after a gap are not painted.
ExObjBuild5Buff* UIBuild_TempleFair::Widget(std::size_t i) const {
    return i < buffs.size() && i < _buffIds.size() ? buffs[i].get() : nullptr;
}

void UIBuild_TempleFair::RefreshInfo() {
    const CommonData& common = CommonData::Current();
    const int count = LocalData ? LocalData->OpenBuildBuff_AD_Timer : 0;
    if (slider_Progress) {
        slider_Progress->SetMaxValue(static_cast<float>(common.Build5_FixADNumber));
        slider_Progress->SetValue(static_cast<float>(count));
    }
    if (text_LevelUpgrade) text_LevelUpgrade->SetText(std::to_string(count) + "/" + std::to_string(common.Build5_FixADNumber));
    if (text_Level) text_Level->SetText(std::to_string(common.Build5_FixRewardCrystal));
    for (std::size_t i = 0; i < _buffIds.size(); ++i) {
        ExObjBuild5Buff* w = Widget(i);
        if (!w) break;
        if (const CommonBuffConfig* row = CommonBuffConfig::GetConfigByID(_buffIds[i]); row && w->text_BuffName)
            w->text_BuffName->SetText(Formula::GetLanguage(row->BuffDes));
        // The names are set on every refresh, but the buttons are armed only once until
        // OnClickReturn clears the flag.
        if (sInitPanel) continue;
        const int index = static_cast<int>(i);
        // The placements are taken as consecutive values, so index 2 uses the one two after
        // LookVideoBuff1. The index is also handed over as the extra value, from which the end
        // handlers learn which buff was bought.
        if (w->exCom_Button_Use)
            w->exCom_Button_Use->SetExCom(static_cast<AD_Placement>(static_cast<int>(AD_Placement::LookVideoBuff1) + index),
                                          [this](bool ok, const std::any& extra) { OnVideoEnd(ok, extra); }, index);
        if (w->exCom_DiamondBtn)
            w->exCom_DiamondBtn->SetExCom(
                common.SkipAdsDiamondCost, [this](bool ok, const std::any& arg) { OnDiamondEnd(ok, arg); }, index, true);
    }
    sInitPanel = true;
}

void UIBuild_TempleFair::RefreshTimers() {
    const std::int64_t now = TimeTools::GetTimeStamp();
    for (std::size_t i = 0; i < _buffIds.size(); ++i) {
        ExObjBuild5Buff* w = Widget(i);
        if (!w) break;
        const CommonBuffConfig* row = CommonBuffConfig::GetConfigByID(_buffIds[i]);
        if (!row) continue;
        const std::int64_t expiry = BuffManager::Instance().GetComBuffTime(row->ID);
        // A permanent buff (-1) and an absent one (0) both read as nothing left.
        const std::int64_t left = std::max<std::int64_t>(0, expiry - now);
        const char* colour = expiry - now > 0 ? Alive : Expired;
        if (w->text_BuffDuringTime)
            w->text_BuffDuringTime->SetText(Formula::FormatLanguage(TimeText, colour, TimeTools::GetTimeWithFreeFormat(left)));
        // With MaxTime 7200 and 3600 left the fill is 0.5. A MaxTime of 0 or less gives an empty
        // bar instead of a division by zero.
        const float fill = row->MaxTime > 0 ? static_cast<float>(left) / static_cast<float>(row->MaxTime) : 0;
        if (w->image_Progress_Green) w->image_Progress_Green->SetFillAmount(fill);
        if (w->image_Progress_Yellow) w->image_Progress_Yellow->SetFillAmount(fill);
        // True when less than Build5_ShowMax is missing from a full timer: with a limit of 600,
        // 6700 left of 7200 misses 500, so the text appears and the diamond button is switched
        // off.
        const bool nearFull = row->MaxTime - left < CommonData::Current().Build5_ShowMax;
        ExComParts::Show(w->text_LC_500213, nearFull);
        if (w->exCom_DiamondBtn) w->exCom_DiamondBtn->SetActive(!nearFull);
        // Both bars carry the same fill and exactly one is shown: green while more than one `Time`
        // of the buff remains, yellow at or below that.
        const bool green = left > row->Time;
        ShowIfChanged(w->image_Progress_Green, green);
        ShowIfChanged(w->image_Progress_Yellow, !green);
    }
}

// Collects frame time until the interval is reached, then starts again from zero, dropping any
// excess.
void UIBuild_TempleFair::OnUpdate() {
    sUpdateTimer += engine::Time::deltaTime();
    if (sUpdateTimer < sUpdaterFixTimer) return;
    sUpdateTimer = 0;
    RefreshTimers();
}

// The pointer form of any_cast yields null for a value of another type instead of throwing.
void UIBuild_TempleFair::OnVideoEnd(bool success, const std::any& extra) {
    if (const int* i = std::any_cast<int>(&extra)) sBuff_Idx = *i;
    BuyEnd(success);
}

void UIBuild_TempleFair::OnDiamondEnd(bool success, const std::any& arg) {
    if (const int* i = std::any_cast<int>(&arg)) sBuff_Idx = *i;
    BuyEnd(success);
    // The diamond spending is reported here and not in BuyEnd, which the advert path shares.
    if (success)
        SDKHelper::Instance().Dot(DotID::DelItem,
                                  {ItemIds::Diamond, CommonData::Current().SkipAdsDiamondCost, static_cast<int>(DotID::TempleFair)});
}

void UIBuild_TempleFair::SetButtonsEnabled(ExObjBuild5Buff& w, bool on) {
    if (w.exCom_Button_Use) w.exCom_Button_Use->SetEnable(on);
    if (w.exCom_DiamondBtn) w.exCom_DiamondBtn->SetEnable(on);
}

// Does nothing on failure or for an index outside _buffIds; the test for a negative index must
// precede the cast to an unsigned type.
void UIBuild_TempleFair::BuyEnd(bool success) {
    if (!success || sBuff_Idx < 0 || static_cast<std::size_t>(sBuff_Idx) >= _buffIds.size()) return;
    const CommonData& common = CommonData::Current();
    // Read before AddBuffLookVedioNum below, because LocalData points at the manager's own data
    // and would no longer give the old count.
    const int before = LocalData ? LocalData->OpenBuildBuff_AD_Timer : 0;
    BuffManager::Instance().AddComBuff(_buffIds[sBuff_Idx], 0);
    if (TempleFairManager::Instance().AddBuffLookVedioNum())
        ItemManager::Instance().OpenAward(ItemIds::Diamond, common.Build5_FixRewardCrystal, nullptr, true);
    ExObjBuild5Buff* w = Widget(sBuff_Idx);
    if (w) SetButtonsEnabled(*w, false);
    if (!slider_Progress) return;
    // The purchase that reaches the goal runs the slider to the full mark, whatever the stored
    // count is by then: with a goal of 5 and 4 before, the target is 5. Otherwise the target is
    // the count now stored.
    const int target = before + 1 == common.Build5_FixADNumber ? common.Build5_FixADNumber
                                                                : (LocalData ? LocalData->OpenBuildBuff_AD_Timer : 0);
    if (progress_) progress_->Kill(true);
    engine::Slider* slider = slider_Progress.get();
    progress_ = engine::Tweens::To<float>(
        slider, [slider] { return slider->value(); }, [slider](float v) { slider->SetValue(v); },
        static_cast<float>(target), common.ProEndTime);
    // The refresh waits for the animation, because RefreshInfo sets the slider to the stored count
    // directly and would cut the movement short.
    progress_->OnComplete([this, w] {
        if (w) SetButtonsEnabled(*w, true);
        RefreshInfo();
        RefreshTimers();
    });
}

void UIBuild_TempleFair::OnClickReturn() {
    ProductScreenParts::BroadcastBuildUI(false);
    UIManager::Instance().Close(Path);
    for (auto& w : buffs) {
        if (!w) continue;
        if (w->exCom_DiamondBtn) w->exCom_DiamondBtn->CloseExCom();
        if (w->exCom_Button_Use) w->exCom_Button_Use->CloseExCom();
    }
    // The buttons were closed above, so the next RefreshInfo has to arm them again.
    sInitPanel = false;
}
