#pragma once
#include <string>

namespace engine {

class SceneObject;

/// The record of the last button a pointer click reached, for the console and test taps
/// (the click may close and destroy what it hit, so the path is kept as it was).
class PointerClicks {
public:
    static void Record(SceneObject* button);
    /// The button object the last click reached, while it lives; null after `ForgetLastClick`.
    static SceneObject* lastClicked();
    /// Its path as it was at the click; empty when none.
    static const std::string& lastClickedPath();
    static void ForgetLastClick();
};

}  // namespace engine
