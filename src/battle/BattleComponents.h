#pragma once

/// Registers the battle's component kinds for templates (the characters' templates name
/// them, and the battle scene its camera controller and adapter). Called once at
/// start-up, before anything loads.
struct BattleComponents {
    static void Register();
};
