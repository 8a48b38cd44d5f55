#pragma once
#include "engine/core/Component.h"

namespace engine {

/// A particle effect placed in a template. Nothing is drawn headless; what callers see
/// is its play span: `duration` plus the particles' `startLifetime`.
class ParticleSystem : public Behaviour {
public:
    float duration = 1;
    float startLifetime = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool useUnscaledTime = false;

    void Play();
    void Stop();
    bool isPlaying() const { return playing_; }
    float elapsed() const { return elapsed_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool playing_ = false;
    float elapsed_ = 0;
};

/// Draws the particle systems of its object inside a canvas at a scale.
class UIParticle : public Behaviour {
public:
    float scale = 1;
};

}  // namespace engine
