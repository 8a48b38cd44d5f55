/*
 * Holds the touches, mouse, wheel and keys of the current frame and rebuilds them once per input
 * phase. Injected events wait in a pending queue until BeginFrame applies them in order, so
 * readers see no change in between. An event that would hide a press or release from that frame
 * goes back into the queue for the next one. Readers and Enqueue first make sure that BeginFrame
 * is hooked into the loop.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <array>
#include <set>
#include <string>

#include "engine/core/Console.h"
#include "engine/core/Loop.h"

namespace engine {
namespace {

constexpr int kButtons = 3;

struct Devices {
    std::vector<Touch> touches;
    std::vector<Input::Event> pending;  // injected, applied at the next input phase
    Vector3 mouse;
    std::array<bool, kButtons> held{}, down{}, up{};
    float wheel = 0;
    std::set<KeyCode> keysDown;
};

Devices& D() {
    static Devices d;
    return d;
}

// Guards the array reads below: a button outside 0 to 2 reads as not pressed.
bool ValidButton(int b) { return b >= 0 && b < kButtons; }

Touch* FindTouch(int fingerId) {
    for (Touch& t : D().touches)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// Adds to the delta, so several moves in one frame sum up: x going from 10 to 14 to 20 leaves a
// delta of 10, not 6.
void MoveTouch(Touch& t, Vector2 to) {
    t.deltaPosition += to - t.position;
    t.position = to;
}

}  // namespace

void Input::EnsureHooked() {
    // Reset clears the devices but not this flag, so the hook is not registered a second time.
    static bool hooked = false;
    if (hooked) return;
    hooked = true;
    Loop::AddPhaseHook(Phase::Input, [] { BeginFrame(); });
}

void Input::Enqueue(const Event& e) {
    EnsureHooked();
    D().pending.push_back(e);
}

void Input::BeginFrame() {
    Devices& d = D();
    // An ended touch was visible for one frame; the others stand still until moved.
    std::erase_if(d.touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (Touch& t : d.touches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {};
    }
    d.down.fill(false);
    d.up.fill(false);
    d.wheel = 0;
    d.keysDown.clear();

    // A touch or button is seen in its began (down) frame before it can end; a change
    // that would hide it waits for the next frame, with every later event of that finger.
    std::vector<Event> events;
    // Emptied before the loop, so that events put back below queue for the next frame and do not
    // change the list being walked.
    events.swap(d.pending);
    // Fingers and buttons are numbered separately: a waiting finger 0 must not hold back mouse
    // button 0.
    std::set<int> waitingFingers, waitingButtons;
    for (const Event& e : events) {
        using K = Event::Kind;
        const bool touchEvent = e.kind == K::TouchBegin || e.kind == K::TouchMove || e.kind == K::TouchEnd ||
                                e.kind == K::TouchCancel;
        if ((touchEvent && waitingFingers.count(e.id)) || (e.kind == K::MouseButton && waitingButtons.count(e.id))) {
            d.pending.push_back(e);
            continue;
        }
        switch (e.kind) {
            case K::TouchBegin:
                if (FindTouch(e.id)) {
                    Console::LogWarning("Input: finger " + std::to_string(e.id) + " is already down");
                    break;
                }
                d.touches.push_back({e.id, e.position, {}, TouchPhase::Began});
                break;
            case K::TouchMove:
            case K::TouchEnd:
            case K::TouchCancel: {
                Touch* t = FindTouch(e.id);
                // An ended or cancelled touch stays in the list until the next input phase, so
                // finding it is not enough; it accepts no further change.
                if (!t || t->phase == TouchPhase::Ended || t->phase == TouchPhase::Canceled) {
                    Console::LogWarning("Input: finger " + std::to_string(e.id) + " is not down");
                    break;
                }
                if (e.kind != K::TouchMove && t->phase == TouchPhase::Began) {
                    waitingFingers.insert(e.id);
                    d.pending.push_back(e);
                    break;
                }
                // A value of 0 marks an end without a position, which leaves the touch where it
                // was. A move in the began frame updates position and delta, but the phase stays
                // Began so that readers do not miss the contact.
                if (e.kind != K::TouchCancel && e.value != 0) MoveTouch(*t, e.position);
                if (e.kind == K::TouchEnd) t->phase = TouchPhase::Ended;
                else if (e.kind == K::TouchCancel) t->phase = TouchPhase::Canceled;
                else if (t->phase != TouchPhase::Began) t->phase = TouchPhase::Moved;
                break;
            }
            case K::MouseButton: {
                const int b = e.id;
                const bool press = e.value != 0;
                // Pressing a held button or releasing a free one changes nothing and sets neither
                // down nor up.
                if (press == d.held[b]) break;
                // Down and up of one button never share a frame. Press, release and press queued
                // together take three frames: the first shows down, the second up, the third down
                // again.
                if (press ? d.up[b] : d.down[b]) {
                    waitingButtons.insert(b);
                    d.pending.push_back(e);
                    break;
                }
                d.held[b] = press;
                (press ? d.down : d.up)[b] = true;
                break;
            }
            case K::MouseMove:
                d.mouse = {e.position.x, e.position.y, 0};
                break;
            case K::Wheel:
                // Wheel events of one frame add up.
                d.wheel += e.value;
                break;
            case K::Key:
                // Only the press is kept, and the next input phase clears it; there is no held
                // state for keys.
                d.keysDown.insert(static_cast<KeyCode>(e.id));
                break;
        }
    }
}

int Input::touchCount() {
    EnsureHooked();
    return static_cast<int>(D().touches.size());
}

Touch Input::GetTouch(int i) {
    EnsureHooked();
    if (i < 0 || i >= touchCount()) return {};
    return D().touches[static_cast<std::size_t>(i)];
}

bool Input::GetMouseButtonDown(int button) {
    EnsureHooked();
    return ValidButton(button) && D().down[button];
}
bool Input::GetMouseButton(int button) {
    EnsureHooked();
    return ValidButton(button) && D().held[button];
}
bool Input::GetMouseButtonUp(int button) {
    EnsureHooked();
    return ValidButton(button) && D().up[button];
}
Vector3 Input::mousePosition() {
    EnsureHooked();
    return D().mouse;
}

float Input::GetAxis(std::string_view axisName) {
    EnsureHooked();
    if (axisName == "Mouse ScrollWheel") return D().wheel;
    Console::LogError("Input axis " + std::string(axisName) + " is not set up");
    return 0;
}

bool Input::GetKeyDown(KeyCode key) {
    EnsureHooked();
    return D().keysDown.count(key) > 0;
}

// Also drops events still waiting in the queue.
void Input::Reset() { D() = Devices{}; }

}  // namespace engine
