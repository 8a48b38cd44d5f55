/*
 * Flips and stores an on/off state, keeping the group informed before listeners run.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/PointerClicks.h"
#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    if (on == isOn_) return;
    // Stored before any call out, so the group and listeners already see the new state.
    isOn_ = on;
    if (on && group_) group_->NotifyToggleOn(this);
    onValueChanged_.Invoke(on);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_.get() == g) return;
    if (group_) group_->Unregister(this);
    group_ = g;
    if (!g) return;
    // Joining comes before notifying, so this toggle is a member when the others go off.
    g->Register(this);
    if (isOn_) g->NotifyToggleOn(this);
}

void Toggle::OnPointerClick(PointerEvent&) {
    if (!IsRunning() || !interactable_) return;
    if (isOn_ && group_ && !group_->allowSwitchOff) return;
    // Before the listeners, which may close the screen the toggle is on.
    PointerClicks::Record(gameObject());
    SetIsOn(!isOn_);
}

}  // namespace engine
