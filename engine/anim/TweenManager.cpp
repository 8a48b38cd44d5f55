#include "engine/anim/TweenManager.h"

#include <algorithm>

#include "engine/core/Loop.h"
#include "engine/core/Time.h"

namespace engine {
namespace {

struct State {
    std::vector<std::shared_ptr<Tween>> tweens;
    int killedByDeath = 0;
};

State& St() {
    static State s;
    return s;
}

template <class F>
int ForId(std::string_view id, F&& act) {
    int n = 0;
    for (auto& t : TweenManager::Live())
        if (t->id() == id) {
            act(*t);
            ++n;
        }
    return n;
}

}  // namespace

void TweenManager::Add(std::shared_ptr<Tween> tween) {
    static const bool hooked = [] {
        Loop::AddPhaseHook(Phase::Animation, [] { Update(); });
        return true;
    }();
    (void)hooked;
    St().tweens.push_back(std::move(tween));
}

std::vector<std::shared_ptr<Tween>> TweenManager::Live() {
    std::vector<std::shared_ptr<Tween>> out;
    for (auto& t : St().tweens)
        if (t->IsActive()) out.push_back(t);
    return out;
}

void TweenManager::Update() {
    const int frame = Time::frameCount();
    for (auto& t : Live()) {
        if (!t->TargetAlive()) {
            t->Kill();
            ++St().killedByDeath;
            continue;
        }
        if (t->createdFrame() >= frame) continue;
        t->Advance(t->ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    std::erase_if(St().tweens, [](const std::shared_ptr<Tween>& t) { return !t->IsActive(); });
}

void TweenManager::KillAll(bool complete) {
    for (auto& t : Live()) t->Kill(complete);
    St().tweens.clear();
}

int TweenManager::Pause(std::string_view id) { return ForId(id, [](Tween& t) { t.Pause(); }); }
int TweenManager::Play(std::string_view id) { return ForId(id, [](Tween& t) { t.Play(); }); }
int TweenManager::Rewind(std::string_view id) { return ForId(id, [](Tween& t) { t.Rewind(); }); }
int TweenManager::Restart(std::string_view id) { return ForId(id, [](Tween& t) { t.Restart(); }); }
int TweenManager::Complete(std::string_view id) { return ForId(id, [](Tween& t) { t.Complete(); }); }
int TweenManager::Kill(std::string_view id, bool complete) {
    return ForId(id, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::Kill(const Object* target, bool complete) {
    int n = 0;
    for (auto& t : Live())
        if (target && t->targetId() == target->GetInstanceID()) {
            t->Kill(complete);
            ++n;
        }
    return n;
}

int TweenManager::KilledByTargetDeath() { return St().killedByDeath; }

void TweenManager::Reset() { St() = State{}; }

}  // namespace engine
