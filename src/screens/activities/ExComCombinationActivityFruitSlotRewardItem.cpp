/*
 * Drives one board cell's highlight and its label of remaining hits. A highlight change applies at
 * once or runs a tween, and a shared stamp tells a late fade-out callback that a newer change has
 * replaced it. The label's refresh is a chain of two timers whose keys sit in `delays_`; a new
 * label value, closing and destruction cancel them, because their callbacks use `this`.
 */
#include "screens/activities/ExComCombinationActivityFruitSlotRewardItem.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/ui/Image.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"
#include "screens/activities/ActivityVfx.h"
#include "ui/AnimationManager.h"
#include "ui/widgets/ExComParts.h"

ExComCombinationActivityFruitSlotRewardItem::ExComCombinationActivityFruitSlotRewardItem(engine::UiRect* root)
    : ExComCombinationActivityGachaRewardItem(root) {
    recTrans_LeftNum = ExComParts::ChildRect(root, "_LeftNum");
    text_LeftNum = ExComParts::Child<engine::Text>(root, "_LeftNum/Text_LeftNum");
    recTrans_Select = ExComParts::ChildRect(root, "_Select");
    animator_Select = ExComParts::Child<engine::Animator>(root, "_Select");
}

ExComCombinationActivityFruitSlotRewardItem::~ExComCombinationActivityFruitSlotRewardItem() {
    CancelDelays();
}

std::unique_ptr<ExComCombinationActivityFruitSlotRewardItem>
ExComCombinationActivityFruitSlotRewardItem::CreateInstance() {
    return ExComParts::Create<ExComCombinationActivityFruitSlotRewardItem>();
}

// Only the label's visibility is decided here; its text comes from `RefreshLeftNum`.
void ExComCombinationActivityFruitSlotRewardItem::SetExCom(int aID, int aNum, bool isShowLeftNum, bool isSelect) {
    SetReward(aID, aNum);
    SetGachaNum(0);
    Select(isSelect, false);
    ExComParts::Show(recTrans_LeftNum, isShowLeftNum);
}

void ExComCombinationActivityFruitSlotRewardItem::Select(bool isSelect, bool isAni) {
    // The stamp rises on instant changes too, so they also outdate a fade-out still running.
    const int stamp = ++*selectStamp_;
    if (!recTrans_Select) return;
    engine::SceneObject* frame = recTrans_Select->gameObject();
    if (!isAni) {
        frame->SetActive(isSelect);
        if (isSelect && animator_Select && !animator_Select->enabled()) animator_Select->SetEnabled(true);
        return;
    }
    // The idle animator is switched off so that it does not compete with the tween, and the image
    // is put back to opaque white in case the animator stopped midway.
    if (animator_Select && animator_Select->enabled()) {
        animator_Select->SetEnabled(false);
        if (auto* image = frame->GetComponentInChildren<engine::Image>(true))
            image->SetColor(engine::Color{1, 1, 1, 1});
    }
    const AnimationManager::Anims anims = AnimationManager::GetAllAnim(frame);
    if (isSelect) {
        frame->SetActive(true);
        AnimationManager::Restart(anims, "out");
        return;
    }
    // The callback holds no `this`, so it may run after the cell is gone. If this fade-out took
    // stamp 4 and a new selection raised it to 5, the values differ and the frame stays visible.
    AnimationManager::Restart(anims, "in", [latest = std::weak_ptr<int>(selectStamp_), stamp, gone = recTrans_Select] {
        const std::shared_ptr<int> now = latest.lock();
        if (gone && now && *now == stamp) gone->gameObject()->SetActive(false);
    });
}

void ExComCombinationActivityFruitSlotRewardItem::RefreshLeftNum(int num, bool isRefresh) {
    // Without this, a timer from an earlier refresh could overwrite the new number with its old
    // one.
    CancelDelays();
    if (text_LeftNum) text_LeftNum->SetText(Formula::FormatLanguage(LeftNumText, isRefresh ? 0 : num));
    if (!isRefresh) return;
    delays_.push_back(TimeTools::DelayPlayFunction(RefreshDelay, [this, num] {
        ActivityVfx::PlayUnder(RefreshVfx, recTrans.get());
        if (text_LeftNum) text_LeftNum->SetText(Formula::FormatLanguage(LeftNumText, num));
        delays_.push_back(TimeTools::DelayPlayFunction(TipDelay, [this] {
            if (recTrans_LeftNum)
                AnimationManager::Restart(AnimationManager::GetAllAnim(recTrans_LeftNum->gameObject()), "Tip");
        }));
    }));
}

void ExComCombinationActivityFruitSlotRewardItem::CloseExCom() {
    CancelDelays();
    ExComCombinationActivityGachaRewardItem::CloseExCom();
}

void ExComCombinationActivityFruitSlotRewardItem::CancelDelays() {
    // Keys of timers that have already run remain in the list until this point, so finished ones
    // may be passed here as well.
    for (std::int64_t key : delays_) TimeTools::StopDelayPlayFunc(key);
    delays_.clear();
}
