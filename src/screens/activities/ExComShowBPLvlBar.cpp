/*
 * Shows a pass level with its exp and animates a gain. curAniLv and curAniLvLeft hold the state
 * the bar last settled on, while Target works out the state the activity has now. PlayExpAni runs
 * the slider from the first to the second, and Refresh then writes the new state into those
 * fields. They are the starting point of the next run, so a Refresh between a gain and PlayAni
 * leaves nothing to animate.
 */
#include "screens/activities/ExComShowBPLvlBar.h"

#include <string>

#include "config/ActivityPassRewardConfig.h"
#include "data/activities/ActivityPassLevels.h"
#include "data/activities/ZarnetCombinationActivity.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "framework/AudioManager.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/GameException.h"
#include "framework/Log.h"
#include "screens/activities/ActivityVfx.h"
#include "screens/activities/ExComExpChanged.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComParts.h"

using ExComParts::SetText;

namespace {

std::string ExpText(int exp, int perLevel) { return std::to_string(exp) + "/" + std::to_string(perLevel); }

}  // namespace

ExComShowBPLvlBar::ExComShowBPLvlBar(engine::UiRect* root) : recTrans(root) {
    T_SliderOnce = 1;
    text_Lv = ExComParts::Child<engine::Text>(root, "Text_Lv");
    recTrans_LvIcon = ExComParts::ChildRect(root, "_LvIcon");
    text_LvShort = ExComParts::Child<engine::Text>(root, "_LvIcon/Text_LvShort");
    text_Exp = ExComParts::Child<engine::Text>(root, "Text_Exp");
    slider_Exp = ExComParts::Child<engine::Slider>(root, "Slider_Exp");
    text_Detail = ExComParts::Child<engine::Text>(root, "Slider_Exp/Text_Detail");
    recTrans_LvUp = ExComParts::ChildRect(root, "_LvUp");
    recTrans_ExpChangedPivot = ExComParts::ChildRect(root, "_LvUp/_ExpChangedPivot");
    recTrans_VfxPivot = ExComParts::ChildRect(root, "_VfxPivot");
}

// The routine uses this bar's members and must not resume after they are gone.
ExComShowBPLvlBar::~ExComShowBPLvlBar() { StopPlayExpAniCor(); }

std::unique_ptr<ExComShowBPLvlBar> ExComShowBPLvlBar::CreateInstance() { return ExComParts::Create<ExComShowBPLvlBar>(); }

void ExComShowBPLvlBar::SetExCom(std::shared_ptr<ZarnetCombinationActivity> bound, std::function<void()> onEnd) {
    activity = std::move(bound);
    callBack = std::move(onEnd);
    activityPassRewardLevelConfig = activity ? ActivityPassLevels::Config(*activity) : nullptr;
    ExComParts::Show(recTrans_LvUp, false);
    // Also sets the starting point for the first run, so it begins at the activity's current level
    // rather than at 0.
    Refresh();
}

bool ExComShowBPLvlBar::Target(int& level, int& left) const {
    const ActivityPassRewardConfig* row = activityPassRewardLevelConfig;
    if (!activity || !row) return false;
    // With 100 exp per level, a progress of 250 gives level 2 and 50 left; 200 gives level 2 and 0
    // left. The row's ExpPerLevel must not be 0. On false the outputs stay untouched.
    const int progress = activity->GetProgress();
    level = progress / row->ExpPerLevel;
    left = progress % row->ExpPerLevel;
    return true;
}

void ExComShowBPLvlBar::ShowLevel(const std::string& level) {
    SetText(text_Lv, Formula::FormatLanguage(LevelText, level));
    SetText(text_LvShort, level);
}

void ExComShowBPLvlBar::Refresh() {
    if (!Target(curAniLv, curAniLvLeft)) return;
    const ActivityPassRewardConfig& row = *activityPassRewardLevelConfig;
    // From TaskMaxLevel on, only the label changes to "Max"; curAniLv keeps the real level and the
    // exp still shows the remainder.
    ShowLevel(curAniLv >= row.TaskMaxLevel ? std::string(MaxText) : std::to_string(curAniLv));
    SetText(text_Exp, ExpText(curAniLvLeft, row.ExpPerLevel));
    SetText(text_Detail, ExpText(curAniLvLeft, row.ExpPerLevel));
    if (slider_Exp) slider_Exp->SetValue(static_cast<float>(curAniLvLeft) / static_cast<float>(row.ExpPerLevel));
}

void ExComShowBPLvlBar::PlayAni() {
    StopPlayExpAniCor();
    CorPlayExpAni = GameDriver::Instance()->StartRoutine(PlayExpAni());
}

void ExComShowBPLvlBar::StopPlayExpAniCor() {
    // Ends only the routine: a slider tween already started runs to its end, and the end callback
    // is not called.
    if (CorPlayExpAni && GameDriver::HasInstance()) GameDriver::Instance()->StopRoutine(CorPlayExpAni);
    CorPlayExpAni = {};
}

void ExComShowBPLvlBar::CloseExCom() {
    callBack = nullptr;
    activity = nullptr;
    activityPassRewardLevelConfig = nullptr;
    StopPlayExpAniCor();
}

engine::Routine ExComShowBPLvlBar::DoValue(float endValue, float time) {
    // Without a slider or a row it ends at once, and the run goes on to its next step.
    if (!slider_Exp || !activityPassRewardLevelConfig) co_return;
    // Copied by value, because CloseExCom clears the row pointer while the tween may still be
    // counting.
    const int perLevel = activityPassRewardLevelConfig->ExpPerLevel;
    auto done = std::make_shared<bool>(false);
    engine::Slider* slider = slider_Exp.get();
    // The tween may outlive this bar (a stopped run leaves it to finish): it holds only Refs.
    auto tween = engine::Tweens::To<float>(
        slider, [bar = slider_Exp] { return bar ? bar->value() : 0.0f; },
        [bar = slider_Exp](float v) {
            if (bar) bar->SetValue(v);
        },
        endValue, time);
    tween->SetEase(engine::Ease::OutQuad);
    tween->OnUpdate([bar = slider_Exp, exp = text_Exp, detail = text_Detail, perLevel] {
        if (!bar) return;
        // The cast cuts off the fraction: a slider at 0.256 with 100 per level reads "25/100".
        const std::string text = ExpText(static_cast<int>(bar->value() * static_cast<float>(perLevel)), perLevel);
        SetText(exp, text);
        SetText(detail, text);
    });
    tween->OnComplete([done] { *done = true; });
    const engine::WaitUntil finished{[done] { return *done; }};
    co_await finished;
}

void ExComShowBPLvlBar::PlayLevelUp(int gained) {
    if (std::unique_ptr<ExComExpChanged> widget = ExComExpChanged::CreateInstance()) {
        if (widget->recTrans && recTrans_ExpChangedPivot) widget->recTrans->SetParent(recTrans_ExpChangedPivot.get(), false);
        // The widget wrapper dies at the end of this block, but its scene object has to stay for
        // the animation, so its removal is scheduled by time.
        ActivityVfx::DestroyAfter(widget->recTrans ? widget->recTrans->gameObject() : nullptr, ExpChangedLife);
        widget->SetExCom(gained);
    }
    // A failed sound is logged and the visual effects still play.
    try {
        AudioManager::Instance()->PlaySE(LevelUpSound, false, true, 1);
    } catch (const GameException& e) {
        Log::Error(std::string(AssetsName) + ": " + e.what(), LogColor::red);
    }
    ActivityVfx::PlayUnder(LevelUpVfx, recTrans_VfxPivot.get());
    if (recTrans_LvUp) {
        ExComParts::Show(recTrans_LvUp, true);
        AnimationManager::Restart(AnimationManager::GetOwnAnim(recTrans_LvUp->gameObject()), "Show");
    }
    // Still the level the run started from, without the top-level rule.
    ShowLevel(std::to_string(curAniLv));
    // The bar starts the new level empty, so the next slider run fills it from 0.
    if (slider_Exp) slider_Exp->SetValue(0);
}

engine::Routine ExComShowBPLvlBar::PlayExpAni() {
    int level = 0, left = 0;
    const bool known = Target(level, left);
    // With nothing to animate the callback still runs, so an owner waiting for the end is not left
    // hanging.
    if (!known || (level == curAniLv && left == curAniLvLeft)) {
        CorPlayExpAni = {};
        if (std::function<void()> end = callBack) end();
        co_return;
    }
    const float t = T_SliderOnce;
    const int perLevel = activityPassRewardLevelConfig->ExpPerLevel;
    // One fill and one effect cover the whole gain. From level 2 with 50 to level 4 with 30, at
    // 100 per level, the slider fills to 1, "+2" plays, and the slider runs on to 0.3. A lower
    // target level skips this part.
    if (curAniLv < level) {
        co_await DoValue(1, t);
        PlayLevelUp(level - curAniLv);
        co_await engine::WaitSeconds{LevelUpHold};
        ExComParts::Show(recTrans_LvUp, false);
    }
    if (left > 0) co_await DoValue(static_cast<float>(left) / static_cast<float>(perLevel), t);
    // Cleared before the callback, so a PlayAni or CloseExCom called from it does not try to stop
    // the routine that is running it.
    CorPlayExpAni = {};
    // Settles texts and slider on the exact values, including the "Max" label, and covers a
    // remainder of 0, which has no slider run.
    Refresh();
    if (std::function<void()> end = callBack) end();
}
