/*
 * Tracks the play span of a particle effect and applies its stop action afterwards. Play and Stop
 * reach the child systems too, while Update moves the clock and turns a natural end into a pending
 * action, which waits until no child plays.
 */
#include "engine/anim/ParticleSystem.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace engine {

ParticleSystemStopAction ParticleSystem::StopActionNamed(std::string_view name) {
    if (name == "Disable") return ParticleSystemStopAction::Disable;
    if (name == "Destroy") return ParticleSystemStopAction::Destroy;
    return ParticleSystemStopAction::None;
}

void ParticleSystem::Start() {
    // A system that was already played by hand is not sent back to its beginning.
    if (playOnAwake && !playing_) Play();
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Children are called with false because this list already holds the deeper systems; the
        // search can return this system as well, hence the check.
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
            if (p != this) p->Play(false);
    }
    playing_ = true;
    // Playing again while the children are still finishing cancels the stop action of the earlier
    // run.
    pending_ = false;
    elapsed_ = 0;
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
            if (p != this) p->Stop(false);
    }
    playing_ = false;
    pending_ = false;
}

bool ParticleSystem::ChildrenPlaying() const {
    for (ParticleSystem* p : gameObject()->GetComponentsInChildren<ParticleSystem>(false))
        if (p != this && p->isPlaying()) return true;
    return false;
}

void ParticleSystem::Update() {
    if (playing_) {
        elapsed_ += useUnscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime();
        // With a duration of 1 and a lifetime of 0.5 the system ends at 1.5 seconds; a looping one
        // never gets here, so its stop action never becomes pending.
        if (!loop && elapsed_ >= duration + startLifetime) {
            playing_ = false;
            pending_ = true;
        }
    }
    // A parent outlasted by its children would cut them off.
    if (pending_ && !ChildrenPlaying()) ApplyStopAction();
}

void ParticleSystem::ApplyStopAction() {
    pending_ = false;
    switch (stopAction) {
        case ParticleSystemStopAction::None:
            break;
        case ParticleSystemStopAction::Disable:
            gameObject()->SetActive(false);
            break;
        case ParticleSystemStopAction::Destroy:
            engine::Destroy(gameObject());
            break;
    }
}

}  // namespace engine
