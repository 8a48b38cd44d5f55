#pragma once
#include <cstdint>
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"

namespace engine {

class Camera;
class SceneObject;

enum class InputButton { Left = 0, Right = 1, Middle = 2 };

/// One pointer's state as the UI handlers see it; positions are screen pixels.
struct PointerEvent {
    int pointerId = -1;
    InputButton button = InputButton::Left;
    Vector2 position;
    Vector2 pressPosition;
    /// Movement since the last frame.
    Vector2 delta;
    Vector2 scrollDelta;
    /// The topmost UI object under the pointer when it last moved, was pressed or was
    /// released; or null. A still pointer is not tested again when the UI changes.
    Ref<SceneObject> hitObject;
    /// The object that took the press and the one that takes the drag.
    Ref<SceneObject> pressObject;
    Ref<SceneObject> dragObject;
    bool dragging = false;
    bool clickPending = false;
    bool useDragThreshold = true;
    /// Overlay canvases need none.
    Camera* pressCamera = nullptr;
};

}  // namespace engine
