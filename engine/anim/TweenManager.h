#pragma once
#include <memory>
#include <string_view>
#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

/// Owner of the live tweens: advances them in the animation phase (each from the frame
/// after it was made), drops the killed ones and kills those whose target died.
class TweenManager {
public:
    static void Add(std::shared_ptr<Tween> tween);
    static void KillAll(bool complete = false);

    // By id: every live tween of the game with the id.
    static int Pause(std::string_view id);
    static int Play(std::string_view id);
    static int Rewind(std::string_view id);
    static int Restart(std::string_view id);
    static int Complete(std::string_view id);
    static int Kill(std::string_view id, bool complete = false);
    /// Every tween of a target.
    static int Kill(const Object* target, bool complete = false);

    /// Live tweens in creation order (test hook).
    static std::vector<std::shared_ptr<Tween>> Live();
    /// Tweens killed because their target died, since the last reset (test hook).
    static int KilledByTargetDeath();

    /// One animation-phase step (the loop's hook).
    static void Update();
    static void Reset();
};

}  // namespace engine
