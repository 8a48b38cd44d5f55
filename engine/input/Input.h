#pragma once
#include <string_view>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen in the current frame; positions are pixels from the
/// lower-left corner.
struct Touch {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

enum class KeyCode { Escape, C };

/// What the devices reported for the current frame. It changes only in the loop's
/// input phase (from the injected events of `InputInjection`), so every reader of a
/// frame sees the same state.
class Input {
public:
    static int touchCount();
    /// The i-th touch in order of first contact; a default touch when out of range.
    static Touch GetTouch(int i);

    /// Button 0 is the primary one. Down and up are true for the one frame of the change.
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButton(int button);
    static bool GetMouseButtonUp(int button);
    static Vector3 mousePosition();
    /// "Mouse ScrollWheel": this frame's wheel movement; 0 (with a log line) for other axes.
    static float GetAxis(std::string_view axisName);

    static bool GetKeyDown(KeyCode key);

    /// Registers the input phase with the loop (done by the first reader or injection).
    static void EnsureHooked();
    static void Reset();

    /// An injected device event (see `InputInjection`).
    struct Event {
        enum class Kind { TouchBegin, TouchMove, TouchEnd, TouchCancel, MouseButton, MouseMove, Wheel, Key };
        Kind kind;
        int id = 0;  // finger id, button or key
        Vector2 position;
        float value = 0;  // button down (1) or up (0); wheel delta; touch: has a position (1)
    };

private:
    friend class InputInjection;
    static void Enqueue(const Event& e);
    static void BeginFrame();
};

}  // namespace engine
