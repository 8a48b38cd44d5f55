#pragma once
#include <string>
#include <vector>

#include "engine/core/Component.h"

namespace engine {

/// A state machine of named clips on one layer. The controller (its states with their
/// lengths and the default state) comes with the template; states run on scaled time
/// and hold their last frame when they end.
class Animator : public Behaviour {
public:
    struct State {
        std::string name;
        float length = 0;
    };
    std::vector<State> states;
    std::string defaultState;

    /// Back to the default state and pose.
    void Rebind();
    /// An unknown state logs a warning and keeps the current one.
    void Play(const std::string& stateName, int layer = 0);
    const std::string& CurrentState() const { return current_; }
    /// Seconds into the current state, at most its length.
    float StateTime() const { return time_; }
    bool IsStateFinished() const;

protected:
    void Awake() override;
    void Update() override;

private:
    const State* Find(const std::string& name) const;
    std::string current_;
    float time_ = 0;
};

}  // namespace engine
