#pragma once

/// Registers the battle's component kinds for templates (the characters' templates name
/// them). Called once at start-up, before anything loads.
struct BattleComponents {
    static void Register();
};
