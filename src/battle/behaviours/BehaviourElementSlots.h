#pragma once

/// Registers the behaviour element kinds with the battle data loaders, so that behaviour
/// graphs can name them. Called once by the start-up.
class BehaviourElementSlots {
public:
    static void Regist();
};
