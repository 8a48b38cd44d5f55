#pragma once

/// Adds the trading game's screen classes to the screen manager's class list; the app
/// calls it once before start-up.
class TradingScreenSlots {
public:
    static void Regist();
};
