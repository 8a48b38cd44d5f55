/*
 * Queues synthetic touch, mouse, wheel and key events, which take effect at the next input phase
 * and not at the call. The single-event calls leave stepping the loop to the caller, while
 * DrivePan and DrivePinch step it themselves to play a whole gesture.
 */
#include "engine/input/InputInjection.h"

#include "engine/core/Console.h"
#include "engine/core/Loop.h"

namespace engine {

using Kind = Input::Event::Kind;

void InputInjection::TouchBegin(int fingerId, Vector2 position) {
    Input::Enqueue({Kind::TouchBegin, fingerId, position, 1});
}
void InputInjection::TouchMove(int fingerId, Vector2 position) {
    Input::Enqueue({Kind::TouchMove, fingerId, position, 1});
}
// The last value, 0, says that no position is given, so the finger lifts where it last was.
void InputInjection::TouchEnd(int fingerId) { Input::Enqueue({Kind::TouchEnd, fingerId, {}, 0}); }
void InputInjection::TouchEnd(int fingerId, Vector2 position) {
    Input::Enqueue({Kind::TouchEnd, fingerId, position, 1});
}
void InputInjection::TouchCancel(int fingerId) { Input::Enqueue({Kind::TouchCancel, fingerId, {}, 0}); }

void InputInjection::MousePosition(Vector2 position) { Input::Enqueue({Kind::MouseMove, 0, position, 0}); }
void InputInjection::MouseButton(int button, bool down) {
    // Refused here because BeginFrame uses the number as an array index without checking it.
    if (button < 0 || button > 2) {
        Console::LogWarning("Input: no mouse button " + std::to_string(button));
        return;
    }
    Input::Enqueue({Kind::MouseButton, button, {}, down ? 1.0f : 0.0f});
}
void InputInjection::MouseWheel(float delta) { Input::Enqueue({Kind::Wheel, 0, {}, delta}); }
void InputInjection::KeyPress(KeyCode key) { Input::Enqueue({Kind::Key, static_cast<int>(key), {}, 0}); }

// Takes frames + 2 steps of the given length: the contact, each move, the lift. With 2 frames from
// (0, 0) to (10, 0) the moves land on x 5 and 10. With 0 frames the finger only touches and lifts.
void InputInjection::DrivePan(int fingerId, Vector2 from, Vector2 to, int frames, double seconds) {
    TouchBegin(fingerId, from);
    Loop::Step(seconds);
    for (int i = 1; i <= frames; ++i) {
        TouchMove(fingerId, Vector2::Lerp(from, to, static_cast<float>(i) / static_cast<float>(frames)));
        Loop::Step(seconds);
    }
    TouchEnd(fingerId);
    Loop::Step(seconds);
}

void InputInjection::DrivePinch(Vector2 center, float fromDistance, float toDistance, int frames, double seconds) {
    // Puts fingers 0 and 1 half the distance to either side of the centre: 100 around (500, 500)
    // gives x 450 and 550.
    auto place = [&](float distance, auto&& touch) {
        touch(0, Vector2{center.x - distance / 2, center.y});
        touch(1, Vector2{center.x + distance / 2, center.y});
    };
    place(fromDistance, [](int id, Vector2 p) { TouchBegin(id, p); });
    Loop::Step(seconds);
    for (int i = 1; i <= frames; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(frames);
        place(fromDistance + (toDistance - fromDistance) * t, [](int id, Vector2 p) { TouchMove(id, p); });
        Loop::Step(seconds);
    }
    // Both lifts are queued before the step, so the fingers leave in the same frame.
    TouchEnd(0);
    TouchEnd(1);
    Loop::Step(seconds);
}

}  // namespace engine
