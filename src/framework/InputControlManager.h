#pragma once
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/input/Input.h"
#include "framework/SingletonBehaviour.h"
#include "framework/TouchDirection.h"

namespace engine {
class EventSystem;
class SceneObject;
class UIPointerInput;
}  // namespace engine

/// The game's one reader of touches (the mouse on the development platforms and the Linux
/// desktop): once per frame it turns them into began, moved, held, ended, swipe,
/// long-press, zoom, rotate and back-key events. It does nothing until `Install` and
/// nothing after `Uninstall`.
class InputControlManager : public NuvoFramework::Singleton::SingletonBehaviour<InputControlManager> {
public:
    using Vector2 = engine::Vector2;

    static constexpr float MOVE_MIX_DISTANCE = 1;
    static constexpr int PLATFORM_ANDROID = 11;
    static constexpr int PLATFORM_IOS = 8;
    static constexpr int PLATFORM_WINDOWEDITOR = 7;
    static constexpr int PLATFORM_IOSEDITOR = 0;
    /// The desktop build on Linux, a number of our own outside the four above.
    static constexpr int PLATFORM_LINUX = 100;

    InputControlManager();

    // Handler lists; subscribers add and remove on the fields.
    engine::Delegate<void()> EscapeCallBack;
    /// True when a long press starts, false when the touch ends after one could start.
    engine::Delegate<void(bool)> IsTouchedContinuePressCallBack;
    /// Whether a touch (or mouse press) starts on the UI.
    engine::Delegate<void(bool)> IsTouchedOnUICallBack;
    engine::Delegate<void(Vector2)> TouchBeganCallback;
    engine::Delegate<void(Vector2)> TouchEndCallback;
    engine::Delegate<void(Vector2)> TouchStationaryCallback;
    engine::Delegate<void(Vector2)> TouchMoveCallback;
    engine::Delegate<void(float)> FingerZoomCallback;
    engine::Delegate<void(float)> FingerRotateCallBack;

    void Install();
    void Uninstall();

    /// True before `Install`; setting it then is ignored. Afterwards it also switches the
    /// UI event system.
    bool IsEnable() const;
    void SetIsEnable(bool value);
    bool CurrentIsOnUI() const { return HasFlag(_touchResult, TouchDirection::OnUI); }
    /// The flags of the current frame.
    TouchDirection TouchResult() const { return _touchResult; }
    int TouchCount() const { return engine::Input::touchCount(); }
    void AddUILayer(int layer);
    /// A screen that takes strokes over its UI: a touch that begins on `area` (or a child
    /// of it) is delivered although it is UI, until the area is removed. A touch that
    /// begins on any other UI is still dropped.
    void AddStrokeArea(engine::SceneObject* area);
    void RemoveStrokeArea(const engine::SceneObject* area);
    void SetRotateClockwise(float degrees) { _clockWiseDegree = degrees; }
    /// The on-screen back button.
    void EscapeBtnClick() { EscapeCallBack(); }

private:
    void OnUpdate();
    void MouseStep();
    void TouchStep();
    TouchDirection SingleTouchStep();
    void TwoTouchStep();
    TouchDirection SwipeDirection() const;
    /// Whether the pointer is over a UI object whose layer counts as UI.
    bool PointerOnUI(int pointerId) const;
    bool OnStrokeArea(const engine::SceneObject* hit) const;
    bool IgnoredAsUI() const;
    void ContinuePressStart(Vector2 position);
    void ContinuePressEnd(Vector2 position);

    Vector2 _touchBeginPos, _touchEndPos;
    Vector2 _oldPosition1, _oldPosition2;
    engine::Ref<engine::EventSystem> _eventSystem;
    engine::Ref<engine::UIPointerInput> _uiPointerInput;
    float _clockWiseDegree = 0;
    int _currentPlatform;
    float _curPressTime = 0;
    float _pressTimeCount = 0;
    bool _isInit = false;
    bool _isEnable = false;
    engine::Vector3 _recordedPCPos;
    TouchDirection _touchResult = TouchDirection::None;
    int _uiLayer = 0;
    std::vector<engine::Ref<engine::SceneObject>> _strokeAreas;
};
