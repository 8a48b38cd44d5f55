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

// The live tweens that `match` takes, as they stand now, get `act`: what a call does
// to other tweens does not change which are acted on. Most calls match none and take no
// copy of the list.
template <class M, class F>
int ForMatching(M&& match, F&& act) {
    std::shared_ptr<Tween> first;
    std::vector<std::shared_ptr<Tween>> more;
    for (auto& t : St().tweens) {
        if (!t->IsActive() || !match(*t)) continue;
        if (!first)
            first = t;
        else
            more.push_back(t);
    }
    if (!first) return 0;
    act(*first);
    for (auto& t : more) act(*t);
    return 1 + static_cast<int>(more.size());
}

template <class F>
int ForId(std::string_view id, F&& act) {
    return ForMatching([id](const Tween& t) { return t.id() == id; }, std::forward<F>(act));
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
    // The list as it stood when the step began, in a buffer kept from frame to frame;
    // a step run from a tween's own callback takes a list of its own.
    static std::vector<std::shared_ptr<Tween>> kept;
    static bool stepping = false;
    std::vector<std::shared_ptr<Tween>> nested;
    std::vector<std::shared_ptr<Tween>>& live = stepping ? nested : kept;
    const bool outer = !stepping;
    stepping = true;
    struct Done {
        bool outer;
        std::vector<std::shared_ptr<Tween>>& live;
        ~Done() {
            live.clear();
            if (outer) stepping = false;
        }
    } done{outer, live};
    for (auto& t : St().tweens)
        if (t->IsActive()) live.push_back(t);
    for (auto& t : live) {
        if (!t->TargetAlive()) {
            t->Kill();
            ++St().killedByDeath;
            continue;
        }
        if (t->createdFrame() >= frame) continue;
        t->Advance(t->ignoreTimeScale() ? Time::unscaledDeltaTime() : Time::deltaTime());
    }
    live.clear();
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
    if (!target) return 0;
    const auto id = target->GetInstanceID();
    return ForMatching([id](const Tween& t) { return t.targetId() == id; }, [complete](Tween& t) { t.Kill(complete); });
}

int TweenManager::KilledByTargetDeath() { return St().killedByDeath; }

void TweenManager::Reset() { St() = State{}; }

}  // namespace engine
