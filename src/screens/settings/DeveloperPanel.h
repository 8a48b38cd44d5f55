#pragma once
#include <functional>
#include <string>

class GUITest;

/// What the developers' cheat panel draws and does: the main column, the top row and the
/// sub-panels that hand out items, level roles up, finish stages, jump into mining waves
/// and change the clock, the tutorial and the offers. Built only into builds that carry
/// the panel; elsewhere `Draw` draws nothing. Main thread, inside the interface pass.
class DeveloperPanel {
public:
    static void Draw(GUITest& panel);
    /// Fills `GUITest::Contents` with `Draw`; the start-up calls it once.
    static void Install();
    /// The name of the loading screen's font, which every text of the panel uses; the
    /// start-up fills it. Empty, or answering "", leaves the default font.
    static std::function<std::string()>& LoadingFont();
};
