#pragma once
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"

namespace engine {

/// Copies a template's whole tree into the active scene (under `parent` when given) and
/// answers the copy's root, named the template's name + "(Clone)". With
/// `worldPositionStays` the root keeps the template's values as world values; otherwise
/// they become its local values under `parent`. Components of an active copy have had
/// `Awake` and `OnEnable` when this returns; those under an inactive node get them at
/// first activation. Null template: null and a log line.
SceneObject* Instantiate(const Template* original, Transform* parent = nullptr, bool worldPositionStays = false);

}  // namespace engine
