#include "engine/ui/Button.h"

#include "engine/ui/PointerClicks.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

void Button::OnPointerClick(PointerEvent&) {
    if (!IsInteractable()) return;
    // Before the listeners, which may close the screen the button is on.
    PointerClicks::Record(gameObject());
    Press();
}

}  // namespace engine
