/*
 * Polls the mouse or the touches once per frame from the driver's update list and passes what it
 * finds to the callback lists. The platform number taken at construction selects the mouse or the
 * touch step. Both steps work on `_touchResult`, whose OnUI flag holds back the press callbacks
 * while the configuration asks for that. The long press hangs on the same lists: held frames feed
 * its timer and the end of the touch resets it.
 */
#include "framework/InputControlManager.h"

#include <cmath>

#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/math/FloatMath.h"
#include "engine/platform/Application.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UIPointerInput.h"
#include "framework/FrameworkConfig.h"
#include "framework/GameDriver.h"
#include "framework/LMath.h"

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;
using engine::Vector3;

namespace {
// The record in force, read at each use: a reload replaces it.
const NuvoFramework::FrameworkConfig& Config() { return NuvoFramework::FrameworkConfig::Instance(); }

// The game's own platform numbers, which the input steps switch on.
int PlatformNumber(engine::Platform p) {
    // The default of -1 matches no case in `OnUpdate`, so on another platform neither the mouse
    // nor touches are read, while the back key still works.
    switch (p) {
        case engine::Platform::Android: return InputControlManager::PLATFORM_ANDROID;
        case engine::Platform::IOS: return InputControlManager::PLATFORM_IOS;
        case engine::Platform::Windows: return InputControlManager::PLATFORM_WINDOWEDITOR;
        case engine::Platform::Editor: return InputControlManager::PLATFORM_IOSEDITOR;
        case engine::Platform::Linux: return InputControlManager::PLATFORM_LINUX;
        default: return -1;
    }
}

}  // namespace

InputControlManager::InputControlManager() : _currentPlatform(PlatformNumber(engine::Application::platform())) {}

// Call it once before each `Uninstall`: a handler added twice runs twice, so a second call in a
// row would run the input step twice per frame.
void InputControlManager::Install() {
    _isInit = true;
    _isEnable = true;

    engine::SceneObject* go = engine::SceneObject::Find("EventSystem");
    if (!go) {
        go = engine::SceneObject::Create("EventSystem");
        go->AddComponent<engine::EventSystem>();
        go->AddComponent<engine::UIPointerInput>();
    }
    // An object found by name is taken as it is, without adding components, so either reference
    // may be empty; later uses check for that.
    _eventSystem = go->GetComponent<engine::EventSystem>();
    _uiPointerInput = go->GetComponent<engine::UIPointerInput>();
    if (auto* system = _eventSystem.get()) system->SetEnabled(true);

    // Assigns the whole mask, so layers from `AddUILayer` last only if they are added after this.
    _uiLayer = engine::LayerMask::GetMask({"UI"});

    TouchEndCallback.Add(this, &InputControlManager::ContinuePressEnd);
    TouchStationaryCallback.Add(this, &InputControlManager::ContinuePressStart);
    GameDriver::Instance()->UpdateEventHandler.Add(this, &InputControlManager::OnUpdate);
}

void InputControlManager::Uninstall() {
    if (GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(this, &InputControlManager::OnUpdate);
    // Clearing also drops the manager's own long-press handlers, which the next `Install` adds
    // again. Other subscribers have to add theirs anew.
    EscapeCallBack.Clear();
    TouchBeganCallback.Clear();
    TouchMoveCallback.Clear();
    TouchStationaryCallback.Clear();
    TouchEndCallback.Clear();
    IsTouchedOnUICallBack.Clear();
    IsTouchedContinuePressCallBack.Clear();
    _isInit = false;
    _isEnable = false;
    _eventSystem = nullptr;
    _uiPointerInput = nullptr;
    _strokeAreas.clear();
    DoDestroy();
}

bool InputControlManager::IsEnable() const { return _isInit ? _isEnable : true; }

void InputControlManager::SetIsEnable(bool value) {
    if (!_isInit) return;
    _isEnable = value;
    if (auto* system = _eventSystem.get()) system->SetEnabled(value);
}

void InputControlManager::AddUILayer(int layer) {
    // Keeps the shift below within the mask; layer 5, for example, sets bit 1 << 5 = 32.
    if (layer < 0 || layer >= engine::LayerMask::LayerCount) return;
    _uiLayer |= 1 << layer;
}

void InputControlManager::AddStrokeArea(engine::SceneObject* area) {
    // An area already listed, or lying under a listed one, is not added again.
    if (area && !OnStrokeArea(area)) _strokeAreas.emplace_back(area);
}

void InputControlManager::RemoveStrokeArea(const engine::SceneObject* area) {
    // Also sweeps out entries whose reference has become empty.
    std::erase_if(_strokeAreas, [area](const engine::Ref<engine::SceneObject>& a) { return !a || a.get() == area; });
}

// `hit` must not be null; both callers check it first.
bool InputControlManager::OnStrokeArea(const engine::SceneObject* hit) const {
    for (const auto& area : _strokeAreas)
        if (const auto* a = area.get(); a && hit->transform()->IsChildOf(a->transform())) return true;
    return false;
}

void InputControlManager::OnUpdate() {
    // The back key works even while input is switched off (a screen opening).
    if (Input::GetKeyDown(engine::KeyCode::Escape)) EscapeCallBack();
    if (!_isInit || !_isEnable) return;
    switch (_currentPlatform) {
        case PLATFORM_WINDOWEDITOR:
        case PLATFORM_IOSEDITOR:
        // The desktop is played with the mouse as the editors are.
        case PLATFORM_LINUX: MouseStep(); break;
        case PLATFORM_ANDROID:
        case PLATFORM_IOS: TouchStep(); break;
        default: break;
    }
}

bool InputControlManager::PointerOnUI(int pointerId) const {
    const auto* module = _uiPointerInput.get();
    const engine::SceneObject* hit = module ? module->CurrentRaycastObject(pointerId) : nullptr;
    return hit && (_uiLayer & (1 << hit->layer())) != 0 && !OnStrokeArea(hit);
}

// With `TouchDetectUI` off the flag is still set and reported, but the touch is delivered all the
// same.
bool InputControlManager::IgnoredAsUI() const { return Config().TouchDetectUI && HasFlag(_touchResult, TouchDirection::OnUI); }

void InputControlManager::MouseStep() {
    const Vector3 mouse = Input::mousePosition();
    // Read before any UI check, so the wheel zooms over UI too.
    if (float wheel = Input::GetAxis("Mouse ScrollWheel"); wheel != 0) FingerZoomCallback(wheel);

    if (Input::GetMouseButtonDown(0)) {
        const auto* system = _eventSystem.get();
        if (system && system->IsPointerOverGameObject() && PointerOnUI(-1)) _touchResult |= TouchDirection::OnUI;
        IsTouchedOnUICallBack(HasFlag(_touchResult, TouchDirection::OnUI));
        if (IgnoredAsUI()) return;
        ContinuePressStart(mouse);
        TouchBeganCallback(mouse);
    }
    if (Input::GetMouseButton(0)) {
        if (IgnoredAsUI()) return;
        // Zero stands for "no position yet": the first held frame just records where the mouse is,
        // and moves are measured from there.
        if (_recordedPCPos == Vector3::zero()) {
            _pressTimeCount = 0;
            _recordedPCPos = mouse;
            return;
        }
        if (!(mouse == _recordedPCPos)) {
            _pressTimeCount = 0;
            _recordedPCPos = mouse;
            TouchMoveCallback(mouse);
        } else {
            _pressTimeCount += engine::Time::deltaTime();
            // Repeats in each further frame without motion. With a limit of 0.5 s and frames of
            // 0.25 s, it first fires in the second unmoved frame after the position was recorded.
            if (_pressTimeCount >= Config().TouchStationaryTime) TouchStationaryCallback(mouse);
        }
    }
    if (Input::GetMouseButtonUp(0)) {
        _recordedPCPos = Vector3::zero();
        if (IgnoredAsUI()) {
            _touchResult = TouchDirection::None;
            return;
        }
        // The flags are cleared after the callbacks, so handlers can still ask `CurrentIsOnUI`.
        TouchEndCallback(mouse);
        ContinuePressEnd(mouse);
        _touchResult = TouchDirection::None;
    }
}

void InputControlManager::TouchStep() {
    if (Input::touchCount() == 0) {
        _touchResult = TouchDirection::None;
        return;
    }
    if (Input::touchCount() == 1) {
        _touchResult = SingleTouchStep();
        return;
    }
    TwoTouchStep();
    _touchResult = TouchDirection::None;
}

TouchDirection InputControlManager::SingleTouchStep() {
    const engine::Touch touch = Input::GetTouch(0);
    // OnUI, once set, stays with the touch until no finger is down.
    TouchDirection result = _touchResult;
    if (const auto* system = _eventSystem.get(); system && system->IsPointerOverGameObject(touch.fingerId)) {
        if (PointerOnUI(touch.fingerId)) result |= TouchDirection::OnUI;
        IsTouchedOnUICallBack(HasFlag(result, TouchDirection::OnUI));
    }
    const bool ignored = Config().TouchDetectUI && HasFlag(result, TouchDirection::OnUI);
    switch (touch.phase) {
        case TouchPhase::Canceled: return TouchDirection::None;
        case TouchPhase::Began:
            if (ignored) break;
            _pressTimeCount = 0;
            _touchBeginPos = touch.position;
            TouchBeganCallback(touch.position);
            break;
        case TouchPhase::Moved:
            if (!ignored) TouchMoveCallback(touch.position);
            break;
        case TouchPhase::Stationary:
            if (ignored) break;
            _pressTimeCount += engine::Time::deltaTime();
            if (_pressTimeCount >= Config().TouchStationaryTime) TouchStationaryCallback(touch.position);
            break;
        case TouchPhase::Ended:
            _pressTimeCount = 0;
            _touchEndPos = touch.position;
            if (ignored) return TouchDirection::None;
            TouchEndCallback(touch.position);
            // A shorter way than `MOVE_MIX_DISTANCE` is a tap and adds no direction: 0.5 units
            // give none, 1 unit does.
            if (Vector2::Distance(_touchBeginPos, _touchEndPos) >= MOVE_MIX_DISTANCE) result |= SwipeDirection();
            break;
    }
    return result;
}

TouchDirection InputControlManager::SwipeDirection() const {
    float angle = std::atan2(_touchEndPos.y - _touchBeginPos.y, _touchEndPos.x - _touchBeginPos.x) *
                      engine::FloatMath::Rad2Deg + _clockWiseDegree;
    // Brings the turned angle back into -180 to 180: 170 degrees with a setting of 30 gives 200,
    // which becomes -160.
    if (angle > 180) angle -= 360;
    if (angle < -180) angle += 360;
    return SwipeDirectionOfAngle(angle);
}

void InputControlManager::TwoTouchStep() {
    const engine::Touch t1 = Input::GetTouch(0);
    const engine::Touch t2 = Input::GetTouch(1);
    // A finger joining one already down starts the pinch from where both are now, so
    // the first motion is not measured against a stale pair.
    if (t1.phase == TouchPhase::Began || t2.phase == TouchPhase::Began) {
        _oldPosition1 = t1.position;
        _oldPosition2 = t2.position;
    }
    if (t1.phase != TouchPhase::Moved && t2.phase != TouchPhase::Moved) return;
    const Vector2 p1 = t1.position, p2 = t2.position;
    FingerRotateCallBack(LMath::CalcIncludedAngle2D(_oldPosition2 - _oldPosition1, p2 - p1));
    const float oldDistance = Vector2::Distance(_oldPosition1, _oldPosition2);
    const float newDistance = Vector2::Distance(p1, p2);
    // Spreading the fingers gives a negative value: from 100 to 150 apart in a 0.1 s frame is (100
    // - 150) * 0.1 = -5. Pinching them together gives a positive one.
    if (oldDistance != newDistance) FingerZoomCallback((oldDistance - newDistance) * engine::Time::deltaTime());
    // Stored after use, so each report covers the motion since the last one and not since the
    // pinch began.
    _oldPosition1 = p1;
    _oldPosition2 = p2;
}

// Runs for each stationary report, and on mouse down, adding one frame's time. As touch reports
// themselves begin after `TouchStationaryTime`, the long press comes later than that limit.
void InputControlManager::ContinuePressStart(Vector2) {
    const float limit = Config().TouchStationaryTime;
    const float before = _curPressTime;
    _curPressTime += engine::Time::deltaTime();
    // Reported in the one frame the hold first passes the limit.
    if (before <= limit && _curPressTime > limit) IsTouchedContinuePressCallBack(true);
}

void InputControlManager::ContinuePressEnd(Vector2) {
    // Any counted time is enough, so false can arrive without an earlier true. On mouse release
    // this runs twice, through the end list and directly; the second run finds 0 and reports
    // nothing.
    if (_curPressTime > 0) IsTouchedContinuePressCallBack(false);
    _curPressTime = 0;
}
