/*
 * Fills a ring of reward cells, runs the highlight around it to a drawn result and writes three
 * counter texts. `SetBoard` stores each cell's limit key by position, and `ResetRewardUI` later
 * uses those keys to refresh the labels. A run goes through `PlayGachaAnimation2`, whose two
 * `UpdateStep` phases both move `curSelectRewardItem`, the second measuring its distance from
 * where the first stopped. Stopping the animation cancels its routine, while `EndBoard` only drops
 * the handle.
 */
#include "screens/activities/ExComCombinationActivityFruitSlotTab.h"

#include <cmath>

#include "config/ActivityGachaConfig.h"
#include "config/DropItemConfig.h"
#include "config/GachaByTotalTimesConfig.h"
#include "data/CommonData.h"
#include "data/activities/GachaByTotalTimes.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"
#include "ui/widgets/ExComParts.h"

ExComCombinationActivityFruitSlotTab::ExComCombinationActivityFruitSlotTab(engine::UiRect* root)
    : ActivitySlotTab(root) {
    recTrans_Board = ExComParts::ChildRect(root, "Board");
    text_Pro1 = ExComParts::Child<engine::Text>(root, "Text_Pro1");
    text_Pro2 = ExComParts::Child<engine::Text>(root, "Text_Pro2");
    text_Pro3 = ExComParts::Child<engine::Text>(root, "Text_Pro3");
    BindCells(recTrans_Board.get(), rewardItems);
}

ExComCombinationActivityFruitSlotTab::~ExComCombinationActivityFruitSlotTab() {
    TimeTools::StopDelayPlayFunc(resetDelay_);
    StopGachaAnimation();
}

std::unique_ptr<ExComCombinationActivityFruitSlotTab> ExComCombinationActivityFruitSlotTab::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityFruitSlotTab>();
}

// A key equal to the id ends the scan at once, while a group match is only remembered, so a later
// match replaces it. If the groups of keys 7 and 9 both list item 100 with count 20, and 9 is
// visited later, the result is 9; a key of 100 would win over both. An entry of `Content1` with no
// partner in `Content2` cannot match.
int ExComCombinationActivityFruitSlotTab::HitLimitKey(const GachaByTotalTimesConfig& config, int id, int count) {
    int key = -1;
    for (const auto& [drop, limit] : config.GachaHitTimeLimit) {
        if (drop == id) return drop;
        // A key may name the item itself rather than a drop group: no group is no fault.
        DropItemConfig* const* found = DropItemConfig::ConfigDic().TryGet(drop);
        const DropItemConfig* group = found ? *found : nullptr;
        for (std::size_t p = 0; group && p < group->Content1.size(); ++p)
            if (group->Content1[p] == id && p < group->Content2.size() && group->Content2[p] == count) key = drop;
    }
    return key;
}

void ExComCombinationActivityFruitSlotTab::SetBoard(const ActivityGachaConfig& row, const GachaByTotalTimes& gacha) {
    const GachaByTotalTimesConfig* config = gacha.Config();
    gachaHitLimitDropId.clear();
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        const int id = i < row.GachaPreviewContentIDs.size() ? row.GachaPreviewContentIDs[i] : 0;
        const int count = i < row.GachaPreviewContentNums.size() ? row.GachaPreviewContentNums[i] : 0;
        const int key = config ? HitLimitKey(*config, id, count) : -1;
        // A key is pushed for missing cells too, before the null check, so that positions here
        // match those in `rewardItems`.
        gachaHitLimitDropId.push_back(key);
        if (!rewardItems[i]) continue;
        rewardItems[i]->SetExCom(id, count, key > 0, curSelectRewardItem == static_cast<int>(i));
        if (key > 0) rewardItems[i]->RefreshLeftNum(gacha.GetHitTimeLimit(key), false);
    }
}

// Here n is the draws per guarantee, k those already counted towards the next, t the total limit
// and c the part counted so far. With n = 10, k = 3, t = 5 and c = 2 the texts get 10 - 3 = 7, 10
// * 5 = 50 and 10 * (5 - 2) - 3 = 27. Empty lists count as 0.
void ExComCombinationActivityFruitSlotTab::ShowPity(const GachaByTotalTimes& gacha,
                                                    const GachaByTotalTimesConfig& config,
                                                    const std::string& roleName) {
    const int n = config.GachaProCounts.empty() ? 0 : config.GachaProCounts[0];
    const int k = gacha.gachaProCountList.empty() ? 0 : gacha.gachaProCountList[0];
    const int t = gacha.GetHitTimeLimitConfigTotalCount();
    const int c = gacha.GetHitTimeLimitConfigCurCount();
    if (text_Pro1) text_Pro1->SetText(Formula::FormatLanguage(ProText, n - k));
    if (text_Pro2) text_Pro2->SetText(Formula::FormatLanguage(RoleProText, n * t, roleName));
    if (text_Pro3) text_Pro3->SetText(Formula::FormatLanguage(LimitProText, n * (t - c) - k));
}

void ExComCombinationActivityFruitSlotTab::StartBoard() {
    coGachaAnimation = GameDriver::Instance()->StartRoutine(PlayGachaAnimation());
}

void ExComCombinationActivityFruitSlotTab::StopGachaAnimation() {
    // The destructor also comes through here, possibly after the driver is gone, so the driver is
    // only asked for when it exists.
    if (coGachaAnimation && GameDriver::HasInstance()) GameDriver::Instance()->StopRoutine(coGachaAnimation);
    coGachaAnimation = {};
    StopReveal();
}

void ExComCombinationActivityFruitSlotTab::EndBoard() {
    // The sequence running this goes on to the reveal: forget its handle rather than stop it.
    coGachaAnimation = {};
    StopReveal();
}

void ExComCombinationActivityFruitSlotTab::SetCurSelectRewardItem(int idx, bool isAni) {
    curSelectRewardItem = idx;
    // Every cell is told, not just the old and new ones, so no stale highlight stays behind.
    for (int i = 0; i < Cells; ++i)
        if (rewardItems[i]) rewardItems[i]->Select(i == idx, isAni);
}

void ExComCombinationActivityFruitSlotTab::ResetRewardUI() {
    const GachaByTotalTimes* gacha = Gacha();
    for (std::size_t i = 0; i < rewardItems.size(); ++i) {
        if (!rewardItems[i]) continue;
        rewardItems[i]->SetGachaNum(0);
        const int key = i < gachaHitLimitDropId.size() ? gachaHitLimitDropId[i] : -1;
        if (key > 0 && gacha) rewardItems[i]->RefreshLeftNum(gacha->GetHitTimeLimit(key), isResetHitTimeLimit);
    }
    SetCurSelectRewardItem(rewardIdx, false);
    const std::function<void()> done = WhileAlive([this] {
        StopGachaAnimation();
        if (onShowStopAni) onShowStopAni(false);
    });
    // A reset still waiting from an earlier call is dropped, so that its ending cannot cut into
    // this one. After a limit reset the ending waits `ResetHold`, 1.5, which equals the label's
    // own delays of 1 and 0.5; otherwise it runs immediately.
    TimeTools::StopDelayPlayFunc(resetDelay_);
    if (isResetHitTimeLimit)
        resetDelay_ = TimeTools::DelayPlayFunction(ResetHold, done);
    else
        done();
}

void ExComCombinationActivityFruitSlotTab::OnListClosed() {
    ResetRewardUI();
    RefreshGacha();
}

// Distance is measured in units of `step` per cell. For s = 15 steps under InQuad, halfway through
// the time gives 0.25 * 15 = 3.75, so 3 cells; from cell 14 that is 17 % 15 = 2. A slow frame may
// jump over cells, and the sound plays once per change, not per cell passed.
engine::Routine ExComCombinationActivityFruitSlotTab::UpdateStep(float t, float s, engine::Ease easeType) {
    const float step = CommonData::Current().FruitSlotAni_Step;
    const int start = curSelectRewardItem;
    float elapsed = 0;
    const auto moveTo = [this](int cell) {
        if (cell == curSelectRewardItem) return;
        PlaySound(StepSound);
        SetCurSelectRewardItem(cell, true);
    };
    while (true) {
        elapsed += engine::Time::deltaTime();
        if (elapsed > t) break;
        const int k = static_cast<int>(std::floor(engine::Easing::Evaluate(easeType, elapsed / t) * s / step));
        // Adding `Cells` before the second remainder keeps the index in range even if the easing
        // gives a negative offset.
        moveTo(((start + k) % Cells + Cells) % Cells);
        co_await engine::NextFrame{};
    }
    // The loop leaves on the first frame past `t` without moving, so this places the highlight on
    // the phase's end cell.
    moveTo(((start + static_cast<int>(std::floor(s / step))) % Cells + Cells) % Cells);
}

engine::Routine ExComCombinationActivityFruitSlotTab::PlayGachaAnimation2(int idx) {
    const CommonData& common = CommonData::Current();
    const float step = common.FruitSlotAni_Step;
    co_await UpdateStep(common.FruitSlotAni_T1, step * static_cast<float>(common.FruitSlotAni_S1 * Cells),
                        engine::Ease::InQuad);
    // This must be read after the first phase, which moves the highlight. Adding `Cells` keeps the
    // run going forward: from cell 4 to cell 2 it is 15 + 2 - 4 = 13 cells, and (4 + 13) % 15 = 2.
    // Whole extra laps do not change the landing cell.
    const float across = step * static_cast<float>(Cells + idx - curSelectRewardItem);
    co_await UpdateStep(common.FruitSlotAni_T2, across + step * static_cast<float>(common.FruitSlotAni_S2 * Cells),
                        engine::Ease::OutQuad);
    PlayLanding();
    co_await engine::WaitSeconds{1};
}

// Gives null for an index off the ring or a cell that could not be bound, so callers have to
// check.
engine::UiRect* ExComCombinationActivityFruitSlotTab::CellRoot(int idx) const {
    return idx >= 0 && idx < Cells && rewardItems[idx] ? rewardItems[idx]->recTrans.get() : nullptr;
}

void ExComCombinationActivityFruitSlotTab::AddCellHit(int idx) {
    if (idx >= 0 && idx < Cells && rewardItems[idx]) rewardItems[idx]->AddGachaNum(1);
}
