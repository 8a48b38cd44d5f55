/*
 * Runs the wheel of a gacha tab: it fills the eight cells, spins the wheel to a result and clears
 * the board again. StartBoard starts two routines, the rim's endless blink and the board sequence,
 * and keeps a handle to each. PlayGachaAnimation2 is the spin to one cell and waits for its tween
 * to finish. The board ends in one of two ways: EndBoard when the sequence itself moves on,
 * StopGachaAnimation when it is cut short.
 */
#include "screens/activities/ExComCombinationActivityWheelSlotTab.h"

#include "config/ActivityGachaConfig.h"
#include "config/CombinationActivityConfig.h"
#include "config/GachaByTotalTimesConfig.h"
#include "data/CommonData.h"
#include "data/activities/GachaByTotalTimes.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "ui/widgets/ExComParts.h"

namespace {

/// The spin's sound, started over on the solo channel.
void PlaySpin(const char* name) {
    // A GameException from the audio side is only logged, so the spin goes on without its sound.
    try {
        AudioManager* audio = AudioManager::Instance();
        audio->StopSoloSE();
        audio->PlaySoloSE(name, 1);
    } catch (const GameException& e) {
        Log::Error(std::string("ExComCombinationActivityWheelSlotTab: ") + e.what(), LogColor::red);
    }
}

}  // namespace

ExComCombinationActivityWheelSlotTab::ExComCombinationActivityWheelSlotTab(engine::UiRect* root)
    : ActivitySlotTab(root) {
    recTrans_Center = ExComParts::ChildRect(root, "Wheel/_Center");
    recTrans_Rim1 = ExComParts::ChildRect(root, "Wheel/_Rim1");
    recTrans_Rim2 = ExComParts::ChildRect(root, "Wheel/_Rim2");
    exCom_RoleIcon = ExComParts::Wrap<ExComItemIcon>(root, "ExCom_ItemIcon");
    text_Pro = ExComParts::Child<engine::Text>(root, "Text_Pro");
    // Needs the centre found above, as the cells are bound from it.
    BindCells(recTrans_Center.get(), rewardItems);
}

ExComCombinationActivityWheelSlotTab::~ExComCombinationActivityWheelSlotTab() {
    // The routines work on this tab's members, so they must be stopped before the members go.
    StopGachaAnimation();
}

std::unique_ptr<ExComCombinationActivityWheelSlotTab> ExComCombinationActivityWheelSlotTab::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityWheelSlotTab>();
}

float ExComCombinationActivityWheelSlotTab::SectorAngle(int idx, int rounds) const {
    // With 45 degrees per sector, index 2 and no extra turns give -(22.5 + 90) = -112.5. Three
    // turns give -1192.5, which rests in the same position.
    return -(eulerAnglesPerItem / 2 + eulerAnglesPerItem * static_cast<float>(idx) + static_cast<float>(rounds) * 360);
}

void ExComCombinationActivityWheelSlotTab::SetBoard(const ActivityGachaConfig& row, const GachaByTotalTimes&) {
    // Cells beyond the row's list keep their content, and an item without a matching count gets 0.
    // The bound activity must be set before this runs.
    for (std::size_t i = 0; i < rewardItems.size(); ++i)
        if (rewardItems[i] && i < row.GachaPreviewContentIDs.size())
            rewardItems[i]->SetExCom(row.GachaPreviewContentIDs[i],
                                     i < row.GachaPreviewContentNums.size() ? row.GachaPreviewContentNums[i] : 0);
    const CombinationActivityConfig* config = curActivity->Config();
    if (exCom_RoleIcon && config) exCom_RoleIcon->SetExCom(config->RoleID, nullptr, false);
}

void ExComCombinationActivityWheelSlotTab::ShowPity(const GachaByTotalTimes& gacha,
                                                    const GachaByTotalTimesConfig& config,
                                                    const std::string& roleName) {
    // Only the first entry of each list is used, and an empty list counts as 0. With a configured
    // 50 and a recorded 12 the text shows 38.
    const int n = config.GachaProCounts.empty() ? 0 : config.GachaProCounts[0];
    const int k = gacha.gachaProCountList.empty() ? 0 : gacha.gachaProCountList[0];
    if (text_Pro) text_Pro->SetText(Formula::FormatLanguage(ProText, n - k, roleName));
}

void ExComCombinationActivityWheelSlotTab::StartBoard() {
    coGachaAnimation1 = GameDriver::Instance()->StartRoutine(PlayGachaAnimation1());
    coGachaAnimation2 = GameDriver::Instance()->StartRoutine(PlayGachaAnimation());
}

void ExComCombinationActivityWheelSlotTab::StopRoutine(engine::RoutineHandle& handle) {
    if (handle && GameDriver::HasInstance()) GameDriver::Instance()->StopRoutine(handle);
    // Cleared through the reference even when the driver is gone, so a second stop does nothing.
    handle = {};
}

void ExComCombinationActivityWheelSlotTab::StopGachaAnimation() {
    StopRoutine(coGachaAnimation1);
    // The tween and the sound belong to the board sequence, so they are ended only while its
    // handle is held. The tween needs its own kill: stopping the routine alone would leave the
    // wheel turning.
    if (coGachaAnimation2) {
        StopRoutine(coGachaAnimation2);
        if (tween) tween->Kill();
        tween = nullptr;
        if (AudioManager::HasInstance()) AudioManager::Instance()->StopSoloSE();
    }
    StopReveal();
}

void ExComCombinationActivityWheelSlotTab::EndBoard() {
    // The sequence running this goes on to the reveal: forget its handle rather than stop it.
    coGachaAnimation2 = {};
    StopRoutine(coGachaAnimation1);
    tween = nullptr;
    if (AudioManager::HasInstance()) AudioManager::Instance()->StopSoloSE();
    StopReveal();
}

void ExComCombinationActivityWheelSlotTab::ResetRewardUI() {
    for (const auto& cell : rewardItems)
        if (cell) cell->SetGachaNum(0);
    // Puts the wheel straight onto the last result without whole turns: index 3 gives -157.5
    // degrees. An index outside 0 to 7 leaves the wheel where it stands.
    if (recTrans_Center && rewardIdx >= 0 && rewardIdx < Cells)
        recTrans_Center->SetLocalEulerAngles({0, 0, SectorAngle(rewardIdx, 0)});
}

void ExComCombinationActivityWheelSlotTab::OnListClosed() {
    if (onShowStopAni) onShowStopAni(false);
    StopGachaAnimation();
    RefreshGacha();
}

engine::Routine ExComCombinationActivityWheelSlotTab::PlayGachaAnimation1() {
    // Never ends by itself: the rims swap every 0.1 seconds, the first one showing on even steps,
    // until the routine is stopped through its handle.
    for (int k = 0;; ++k) {
        ExComParts::Show(recTrans_Rim1, k % 2 == 0);
        ExComParts::Show(recTrans_Rim2, k % 2 != 0);
        co_await engine::WaitSeconds{0.1};
    }
}

engine::Routine ExComCombinationActivityWheelSlotTab::PlayGachaAnimation2(int idx) {
    PlaySpin(SpinSound);
    const CommonData& common = CommonData::Current();
    const float target = SectorAngle(idx, common.WheelSlotAni_Round);
    // Without a centre there is nothing to turn, but the landing and the pause after it still run.
    if (recTrans_Center) {
        // Shared by the tween's callback and the wait, so the flag does not depend on the
        // routine's own frame staying alive.
        auto done = std::make_shared<bool>(false);
        tween = engine::Tweens::LocalRotate(recTrans_Center.get(), {0, 0, target}, common.WheelSlotAni_T,
                                            engine::RotateMode::FullAngles);
        tween->SetEase(engine::Ease::InOutCirc);
        tween->OnComplete([done] { *done = true; });
        engine::WaitUntil spun{[done] { return *done; }};
        co_await spun;
        // Sets the exact resting angle, whatever value the tween wrote last.
        recTrans_Center->SetLocalEulerAngles({0, 0, target});
    }
    PlayLanding();
    co_await engine::WaitSeconds{1};
}

engine::UiRect* ExComCombinationActivityWheelSlotTab::CellRoot(int idx) const {
    // Null for an index outside the wheel or an unbound cell, so callers have to check the result.
    return idx >= 0 && idx < Cells && rewardItems[idx] ? rewardItems[idx]->recTrans.get() : nullptr;
}

void ExComCombinationActivityWheelSlotTab::AddCellHit(int idx) {
    // Repeated hits add up: three results on one cell count to 3 until ResetRewardUI sets the
    // number back to 0.
    if (idx >= 0 && idx < Cells && rewardItems[idx]) rewardItems[idx]->AddGachaNum(1);
}
