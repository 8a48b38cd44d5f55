#pragma once
#include <string_view>

#include "engine/core/Component.h"

namespace engine {

/// What a system does to its object once it has finished playing by itself.
enum class ParticleSystemStopAction { None = 0, Disable = 1, Destroy = 2 };

/// A particle effect placed in a template. Nothing is drawn headless; what callers see
/// is its play span: `duration` plus the particles' `startLifetime`. The systems on the
/// object's descendants are its children: they play and stop with it.
class ParticleSystem : public Behaviour {
public:
    float duration = 1;
    float startLifetime = 1;
    bool loop = false;
    bool playOnAwake = false;
    bool useUnscaledTime = false;
    /// Applied when a non-looping system and every child it started have finished;
    /// never after `Stop`.
    ParticleSystemStopAction stopAction = ParticleSystemStopAction::None;

    /// "None", "Disable" or "Destroy"; any other text gives `None`.
    static ParticleSystemStopAction StopActionNamed(std::string_view name);

    /// Starts this system (and, with `withChildren`, its children) from the beginning.
    void Play(bool withChildren = true);
    void Stop(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    float elapsed() const { return elapsed_; }
    /// Played to its end without `Stop`, waiting for its children before `stopAction`.
    bool stopActionPending() const { return pending_; }

protected:
    void Start() override;
    void Update() override;

private:
    bool ChildrenPlaying() const;
    void ApplyStopAction();

    bool playing_ = false;
    bool pending_ = false;
    float elapsed_ = 0;
};

/// Draws the particle systems of its object inside a canvas at a scale.
class UIParticle : public Behaviour {
public:
    float scale = 1;
};

}  // namespace engine
