#include "framework/GestureManager.h"

#include "engine/input/GestureHost.h"

void GestureManager::OnInit() {
    engine::GestureHost* host = engine::GestureHost::Instance();
    sPanGesture = std::make_shared<engine::PanGestureRecognizer>();
    sPanGesture->ThresholdUnits = 0;
    sScaleGesture = std::make_shared<engine::ScaleGestureRecognizer>();
    sScaleGesture->ThresholdUnits = 0;
    sSwipeGesture = std::make_shared<engine::SwipeGestureRecognizer>();
    host->AddGesture(sPanGesture);
    host->AddGesture(sScaleGesture);
    host->AddGesture(sSwipeGesture);
}

void GestureManager::RegistPanGesture_Update(const StateHandler& handler) {
    if (sPanGesture && handler.fn) sPanGesture->StateUpdated.Add(handler);
}
void GestureManager::UnRegistPanGesture_Update(const StateHandler& handler) {
    if (sPanGesture && handler.fn) sPanGesture->StateUpdated.Remove(handler);
}
void GestureManager::RegistPanGesturePhase_Update(const TouchHandler& handler) {
    if (sPanGesture && handler.fn) sPanGesture->TouchUpdated.Add(handler);
}
void GestureManager::UnRegistPanGesturePhase_Update(const TouchHandler& handler) {
    if (sPanGesture && handler.fn) sPanGesture->TouchUpdated.Remove(handler);
}
void GestureManager::RegistScalceGesture_Update(const StateHandler& handler) {
    if (sScaleGesture && handler.fn) sScaleGesture->StateUpdated.Add(handler);
}
void GestureManager::UnRegistScalceGesture_Update(const StateHandler& handler) {
    if (sScaleGesture && handler.fn) sScaleGesture->StateUpdated.Remove(handler);
}
