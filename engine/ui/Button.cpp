#include "engine/ui/Button.h"

namespace engine {

bool Button::Press() {
    if (!IsInteractable()) return false;
    onClick_.Invoke();
    return true;
}

}  // namespace engine
