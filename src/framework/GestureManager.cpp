/*
 * Makes the three recognizers, hands them to the gesture host, and adds or removes handlers on the
 * pan and scale ones. The public registration calls differ just in the recognizer and the handler
 * list they name; `Subscribe` does the work for all of them.
 */
#include "framework/GestureManager.h"

#include "engine/input/GestureHost.h"

// Has to run before handlers are registered. A repeated call makes new recognizers, and handlers
// registered on the earlier ones do not carry over.
void GestureManager::OnInit() {
    engine::GestureHost* host = engine::GestureHost::Instance();
    sPanGesture = std::make_shared<engine::PanGestureRecognizer>();
    sPanGesture->ThresholdUnits = 0;
    sScaleGesture = std::make_shared<engine::ScaleGestureRecognizer>();
    sScaleGesture->ThresholdUnits = 0;
    // The swipe recognizer keeps its own default threshold, unlike the two above.
    sSwipeGesture = std::make_shared<engine::SwipeGestureRecognizer>();
    host->AddGesture(sPanGesture);
    host->AddGesture(sScaleGesture);
    host->AddGesture(sSwipeGesture);
}

namespace {
// A null handler, or a recognizer not made yet, changes nothing.
template <class G, class Owner, class List, class H>
void Subscribe(const std::shared_ptr<G>& gesture, List Owner::*list, const H& handler, bool add) {
    if (!gesture || !handler.fn) return;
    // The member pointer picks the list, so one template serves both `StateUpdated` of the base
    // recognizer and `TouchUpdated` of the pan recognizer.
    List& handlers = (*gesture).*list;
    if (add) handlers.Add(handler);
    else handlers.Remove(handler);
}
}  // namespace

using engine::PanGestureRecognizer;

void GestureManager::RegistPanGesture_Update(const StateHandler& h) {
    Subscribe(sPanGesture, &engine::GestureRecognizer::StateUpdated, h, true);
}
void GestureManager::UnRegistPanGesture_Update(const StateHandler& h) {
    Subscribe(sPanGesture, &engine::GestureRecognizer::StateUpdated, h, false);
}
void GestureManager::RegistPanGesturePhase_Update(const TouchHandler& h) {
    Subscribe(sPanGesture, &PanGestureRecognizer::TouchUpdated, h, true);
}
void GestureManager::UnRegistPanGesturePhase_Update(const TouchHandler& h) {
    Subscribe(sPanGesture, &PanGestureRecognizer::TouchUpdated, h, false);
}
void GestureManager::RegistScalceGesture_Update(const StateHandler& h) {
    Subscribe(sScaleGesture, &engine::GestureRecognizer::StateUpdated, h, true);
}
void GestureManager::UnRegistScalceGesture_Update(const StateHandler& h) {
    Subscribe(sScaleGesture, &engine::GestureRecognizer::StateUpdated, h, false);
}
