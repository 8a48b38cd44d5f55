#pragma once

/// Registers the passive condition kinds with the battle data reader, so condition
/// files can name them. Called once by the start-up.
class PassiveConElementSlots {
public:
    static void Regist();
};
