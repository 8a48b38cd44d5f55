/*
 * Gathers tween components into weak lists and drives them by id. A caller first collects a list
 * with GetAllAnim or GetOwnAnim, which also takes over playback from the components, and then
 * passes it to the other calls. Some calls touch only the listed components, while Pause and Stop
 * with an id go through TweenManager and reach beyond the list.
 */
#include "ui/AnimationManager.h"

#include <algorithm>

#include "engine/anim/TweenManager.h"
#include "framework/TimeTools.h"

AnimationManager::Anims AnimationManager::GetAllAnim(engine::SceneObject* root) {
    Anims out;
    if (!root) return out;
    for (auto* a : root->GetComponentsInChildren<engine::TweenAnimation>(true)) {
        a->autoPlay = false;
        // A finished tween has to survive, or a later Restart or Rewind would have nothing to act
        // on.
        a->autoKill = false;
        out.push_back(a);
    }
    return out;
}

AnimationManager::Anims AnimationManager::GetOwnAnim(engine::SceneObject* obj) {
    Anims out;
    if (!obj) return out;
    for (auto* a : obj->GetComponents<engine::TweenAnimation>()) {
        a->autoPlay = false;
        a->autoKill = false;
        out.push_back(a);
    }
    return out;
}

void AnimationManager::Restart(const Anims& anims, const std::string& id) {
    for (auto& ref : anims)
        if (auto* a = ref.get()) a->RestartById(id);
}

void AnimationManager::Restart(const Anims& anims, const std::string& id, Callback callBack) {
    Restart(anims, id);
    if (!callBack) return;
    // Starts below zero to tell "no component has the id" from a tween with no delay and no
    // duration, which gives 0. With 0.2 + 0.3 and 0.2 + 0.5 the wait is 0.7 s.
    float longest = -1;
    for (auto& ref : anims)
        if (auto* a = ref.get(); a && a->id == id) longest = std::max(longest, a->delay + a->duration);
    if (longest < 0) {
        callBack();
        return;
    }
    TimeTools::DelayPlayFunction(longest, std::move(callBack));
}

// Waits the given time whether or not a component has the id.
void AnimationManager::Restart(const Anims& anims, const std::string& id, float delayTime, Callback callBack) {
    Restart(anims, id);
    if (callBack) TimeTools::DelayPlayFunction(delayTime, std::move(callBack));
}

// The callback runs before this returns, even when nothing matched.
void AnimationManager::Complete(const Anims& anims, const std::string& id, Callback callBack) {
    for (auto& ref : anims)
        if (auto* a = ref.get(); a && a->id == id) a->Complete();
    if (callBack) callBack();
}

void AnimationManager::Complete(const Anims& anims, Callback callBack) {
    for (auto& ref : anims)
        if (auto* a = ref.get()) a->Complete();
    if (callBack) callBack();
}

void AnimationManager::Pause(const Anims& anims, const std::string& id, Callback callBack) {
    // The list only gates the call: with no live component in it, nothing is paused.
    for (auto& ref : anims)
        if (ref.get()) engine::TweenManager::Pause(id);
    if (callBack) callBack();
}

void AnimationManager::Stop(const Anims& anims, const std::string& id) {
    for (auto& ref : anims)
        if (ref.get()) engine::TweenManager::Rewind(id);
}

void AnimationManager::Stop(const Anims& anims) {
    for (auto& ref : anims)
        if (auto* a = ref.get()) a->Rewind();
}

void AnimationManager::StopSelf(const Anims& anims, const std::string& id) {
    for (auto& ref : anims)
        if (auto* a = ref.get(); a && a->id == id) a->Rewind();
}
