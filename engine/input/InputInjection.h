#pragma once
#include "engine/input/Input.h"

namespace engine {

/// Device events for tests and the app's console. Each takes effect in the next frame's
/// input phase, in the order given. A touch not moved in a frame reads stationary; an
/// ended touch is visible for one frame; an end given in a touch's began frame waits a frame.
class InputInjection {
public:
    static void TouchBegin(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    /// Ends at the touch's current position, or moves it there first.
    static void TouchEnd(int fingerId);
    static void TouchEnd(int fingerId, Vector2 position);
    static void TouchCancel(int fingerId);

    static void MousePosition(Vector2 position);
    static void MouseButton(int button, bool down);
    static void MouseWheel(float delta);
    static void KeyPress(KeyCode key);

    /// One finger from `from` to `to`: begins, moves in `frames` equal steps, ends;
    /// steps the loop by `seconds` after each of those `frames` + 2 frames.
    static void DrivePan(int fingerId, Vector2 from, Vector2 to, int frames, double seconds);
    /// Fingers 0 and 1 on a horizontal line through `center`, their distance going from
    /// `fromDistance` to `toDistance` in `frames` steps; stepped as `DrivePan`.
    static void DrivePinch(Vector2 center, float fromDistance, float toDistance, int frames, double seconds);
};

}  // namespace engine
