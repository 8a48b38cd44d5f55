#pragma once

/// Registers the skill element kinds with the battle data reader, so skill files can
/// name them. Called once by the start-up.
class SkillElementSlots {
public:
    static void Regist();
};
