/*
 * Once an armed, non-looping particle system stops playing, Update hands its object back, one time
 * for each arming.
 */
#include "battle/behaviours/ParticleEndRelease.h"

#include "engine/core/SceneObject.h"
#include "resources/RsLoadManagerSystem.h"

int ParticleEndRelease::Arm(engine::ParticleSystem* particles) {
    particles_ = particles;
    armed_ = particles != nullptr;
    return ++uses_;
}

void ParticleEndRelease::Update() {
    engine::ParticleSystem* p = particles_.get();
    if (!armed_ || !p || p->loop || p->isPlaying()) return;
    // Cleared before the release, so Holds already answers false while it runs.
    armed_ = false;
    if (engine::SceneObject* o = gameObject(); o && !o->IsPendingDestroy()) RsLoadManagerSystem::Destroy(o);
}
