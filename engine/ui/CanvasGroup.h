#pragma once
#include "engine/core/Component.h"

namespace engine {

/// Settings shared by every graphic below its object. Headless nothing is drawn, so what
/// it carries is whether it is switched on and its alpha, for the game to set and read.
class CanvasGroup : public Behaviour {
public:
    float alpha = 1;
};

}  // namespace engine
