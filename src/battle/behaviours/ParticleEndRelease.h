#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

/// Hands a one-shot effect back to the resource system (its pool, or destruction) once
/// its particles have played. Each arming counts as a new use, so that whoever armed an
/// earlier use can tell the object has moved on.
class ParticleEndRelease : public engine::Behaviour {
public:
    /// Watches `particles` from now on; answers the use's number.
    int Arm(engine::ParticleSystem* particles);
    /// The object still plays the use `use` (it has not been released or reused since).
    bool Holds(int use) const { return armed_ && use == uses_; }

protected:
    void Update() override;

private:
    engine::Ref<engine::ParticleSystem> particles_;
    int uses_ = 0;
    bool armed_ = false;
};
