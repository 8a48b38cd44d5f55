#pragma once
#include <memory>

#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/ScaleGestureRecognizer.h"
#include "engine/input/SwipeGestureRecognizer.h"
#include "framework/Singleton.h"

/// The pan, pinch and swipe recognizers of the orthographic camera control. The
/// registration calls do nothing for a null handler or before `OnInit`.
class GestureManager : public ScriptBaseModel::Singleton::Singleton<GestureManager> {
public:
    using StateHandler = engine::GestureRecognizer::StateHandler::Handler;
    using TouchHandler = engine::Delegate<void(const engine::GestureTouch&)>::Handler;

    /// Finds or makes the recognizers' host and adds fresh recognizers to it, pan and
    /// scale reporting from the first motion.
    void OnInit();

    engine::PanGestureRecognizer* PanGesture() const { return sPanGesture.get(); }
    engine::ScaleGestureRecognizer* ScaleGesture() const { return sScaleGesture.get(); }
    engine::SwipeGestureRecognizer* SwipeGesture() const { return sSwipeGesture.get(); }

    void RegistPanGesture_Update(const StateHandler& handler);
    void UnRegistPanGesture_Update(const StateHandler& handler);
    void RegistPanGesturePhase_Update(const TouchHandler& handler);
    void UnRegistPanGesturePhase_Update(const TouchHandler& handler);
    void RegistScalceGesture_Update(const StateHandler& handler);
    void UnRegistScalceGesture_Update(const StateHandler& handler);

private:
    std::shared_ptr<engine::PanGestureRecognizer> sPanGesture;
    std::shared_ptr<engine::ScaleGestureRecognizer> sScaleGesture;
    std::shared_ptr<engine::SwipeGestureRecognizer> sSwipeGesture;
};
