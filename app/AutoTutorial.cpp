#include "app/AutoTutorial.h"

#include "engine/ui/PointerEvent.h"
#include "engine/ui/UITestHooks.h"
#include "framework/GameDriver.h"
#include "guide/UIDialogue.h"
#include "guide/UIGuide.h"
#include "guide/UISceneGuideHit.h"
#include "screens/battle/UIUnlockEnemy.h"
#include "ui/core/UIManager.h"

namespace AutoTutorial {

namespace {
// About a second at the autoplay's 30 frames a second: a player reads before tapping.
constexpr int FramesBeforeTap = 30;

bool TapGuide() {
    UIGuide* guide = UIGuide::Instance();
    if (!guide || !guide->IsShowing() || !guide->canTouch) return false;
    if (guide->onTouchEnd) {
        // Down and up on the middle of the click area, where the target lies.
        engine::PointerEvent e;
        if (guide->recTrans_Click) engine::UITestHooks::CenterOf(guide->recTrans_Click->gameObject(), e.position);
        e.pressPosition = e.position;
        guide->OnTouchBegin(e);
        guide->OnTouchEnd(e);
    } else {
        guide->OnClickButton();
    }
    return true;
}

/// The first tap completes the line, the next ends the step.
bool TapDialogue() {
    UIDialogue* dialogue = UIDialogue::Instance();
    if (!dialogue || !dialogue->IsShowing() || dialogue->m_curId == -1) return false;
    dialogue->OnClickBtn();
    return true;
}

bool TapHint() {
    auto* hint = dynamic_cast<UISceneGuideHit*>(UIManager::Instance().GetUIByName(UISceneGuideHit::Path));
    if (!hint || !hint->IsShowing() || !hint->button_Next) return false;
    hint->button_Next->Press();
    return true;
}

/// The new-enemy pop-up holds the battle paused until the player leaves it.
bool TapNewEnemy() {
    auto* popup = dynamic_cast<UIUnlockEnemy*>(UIManager::Instance().GetUIByName(UIUnlockEnemy::Path));
    if (!popup || !popup->IsShowing() || !popup->button_Return) return false;
    popup->button_Return->Press();
    return true;
}
}  // namespace

void Start() {
    GameDriver::Instance()->UpdateEventHandler.Add([waited = 0]() mutable {
        if (++waited < FramesBeforeTap) return;
        if (TapGuide() || TapDialogue() || TapHint() || TapNewEnemy()) waited = 0;
    });
}

}  // namespace AutoTutorial
