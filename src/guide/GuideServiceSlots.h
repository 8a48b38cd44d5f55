#pragma once

/// Lends the feature unlocks and the tutorial what they read of the stages, the
/// community and the screens, and registers the custom guide steps; start-up calls it.
class GuideServiceSlots {
public:
    static void Regist();
};
