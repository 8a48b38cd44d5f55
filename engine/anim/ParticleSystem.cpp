#include "engine/anim/ParticleSystem.h"

#include "engine/core/Time.h"

namespace engine {

void ParticleSystem::Start() {
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play() {
    playing_ = true;
    elapsed_ = 0;
}

void ParticleSystem::Stop() { playing_ = false; }

void ParticleSystem::Update() {
    if (!playing_) return;
    elapsed_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (!loop && elapsed_ >= duration + startLifetime) playing_ = false;
}

}  // namespace engine
