#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Marks a canvas whose graphics the UI raycast may hit.
class UIHitTester : public Behaviour {};

}  // namespace engine
