/*
 * Combines loading, screen animation and input state into one answer, keeping no state itself.
 */
#include "app/FirstScreen.h"

#include "framework/InputControlManager.h"
#include "startup/FrameworkController.h"
#include "ui/core/UIManager.h"

// HasInstance comes first: until the controller exists this answers false without calling any
// Instance().
bool FirstScreen::WaitsForPlayer() {
    return FrameworkController::HasInstance() && FrameworkController::Instance().IsLoadingEnd &&
           UIManager::Instance().AnimationsInFlight() == 0 && InputControlManager::Instance()->IsEnable();
}
