#pragma once
#include "engine/core/Component.h"
#include "engine/math/Vector3.h"

/// Spins its object about the y axis at 100 degrees per second of game time.
class Rotate : public engine::Behaviour {
public:
    engine::Vector3 angle;

protected:
    void Start() override;
    void Update() override;
};
