/*
 * Runs the callback stored at a state's index, skipping empty ones.
 */
#include "ui/core/UIState.h"

void StateEvent::SetState(int aState) const {
    if (aState < 0 || static_cast<std::size_t>(aState) >= List.size()) return;
    if (List[static_cast<std::size_t>(aState)]) List[static_cast<std::size_t>(aState)]();
}
