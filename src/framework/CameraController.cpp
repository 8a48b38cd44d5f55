/*
 * Awake looks the camera up once; the getter returns the stored reference.
 */
#include "framework/CameraController.h"

#include "engine/core/SceneObject.h"

void CameraController::Awake() { _mainCamera = gameObject()->GetComponentInChildren<engine::Camera>(true); }
