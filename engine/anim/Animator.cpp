/*
 * Plays named states by keeping just a name and a clock: Play and Rebind set both, Update moves
 * the clock by scaled time up to the state's length, and every lookup searches the states list by
 * name.
 */
#include "engine/anim/Animator.h"

#include <algorithm>

#include "engine/core/Console.h"
#include "engine/core/Time.h"

namespace engine {

void Animator::Awake() {
    if (current_.empty()) current_ = defaultState;
}

const Animator::State* Animator::Find(const std::string& name) const {
    auto it = std::find_if(states.begin(), states.end(), [&](const State& s) { return s.name == name; });
    return it == states.end() ? nullptr : &*it;
}

void Animator::Rebind() {
    current_ = defaultState;
    time_ = 0;
}

void Animator::Play(const std::string& stateName, int layer) {
    if (layer != 0 || !Find(stateName)) {
        Console::LogWarning("Animator.Play: state \"" + stateName + "\" not found on layer " + std::to_string(layer));
        return;
    }
    current_ = stateName;
    time_ = 0;
}

bool Animator::IsStateFinished() const {
    const State* s = Find(current_);
    // A current name that is not in the list counts as finished, and a state of length 0 is
    // finished from the start.
    return !s || time_ >= s->length;
}

void Animator::Update() {
    const State* s = Find(current_);
    if (s) time_ = std::min(s->length, time_ + Time::deltaTime());
}

}  // namespace engine
