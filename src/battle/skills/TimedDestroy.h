#pragma once
#include "engine/core/Component.h"

/// Destroys its object outright (never through a pool) once `seconds` of scaled game
/// time have passed while it is active.
class TimedDestroy : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "TimedDestroy";
    float seconds = 0;

protected:
    void Update() override;
};
