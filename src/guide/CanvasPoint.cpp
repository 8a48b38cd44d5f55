/*
 * Finds the canvas above the rectangle and picks the camera from its root canvas, because a nested
 * canvas follows the root's render mode; no canvas counts as overlay, without a camera.
 */
#include "guide/CanvasPoint.h"

#include "engine/core/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "framework/EngineTools.h"
#include "ui/core/UIManager.h"

engine::Vector2 CanvasPoint(const engine::Transform* rect, engine::Vector2 screen) {
    const engine::Canvas* canvas = rect ? rect->gameObject()->GetComponentInParent<engine::Canvas>() : nullptr;
    const engine::Canvas* root = canvas ? canvas->rootCanvas() : nullptr;
    const bool overlay = !root || root->renderMode() == engine::RenderMode::ScreenSpaceOverlay;
    return EngineTools::ScreenToCanvasPos(rect, screen, overlay ? nullptr : UIManager::Instance().UICam.get());
}
