#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

/// Restarts, completes, pauses and rewinds a screen's or widget's tween components by id.
class AnimationManager {
public:
    /// Held weakly: a component destroyed since it was gathered is skipped.
    using Anims = std::vector<engine::Ref<engine::TweenAnimation>>;
    using Callback = std::function<void()>;

    /// Every tween component under `root`, inactive ones included, switched to neither play
    /// on its own nor be removed when finished.
    static Anims GetAllAnim(engine::SceneObject* root);
    /// As `GetAllAnim`, of `obj`'s own tween components only.
    static Anims GetOwnAnim(engine::SceneObject* obj);

    static void Restart(const Anims& anims, const std::string& id);
    /// Calls back once the restarted tweens with the id have played: after the largest
    /// delay + duration, in unscaled time on the delayed-call tick; at once when none has the id.
    static void Restart(const Anims& anims, const std::string& id, Callback callBack);
    /// Calls back after `delayTime` seconds of unscaled time.
    static void Restart(const Anims& anims, const std::string& id, float delayTime, Callback callBack);
    static void Complete(const Anims& anims, const std::string& id, Callback callBack = nullptr);
    static void Complete(const Anims& anims, Callback callBack = nullptr);
    /// Pauses every tween of the game with the id.
    static void Pause(const Anims& anims, const std::string& id, Callback callBack = nullptr);
    /// Rewinds every tween of the game with the id.
    static void Stop(const Anims& anims, const std::string& id);
    static void Stop(const Anims& anims);
    /// Rewinds the given components whose own id is `id`.
    static void StopSelf(const Anims& anims, const std::string& id);
};
