/*
 * Plays a particle effect once and removes it afterwards: PlayUnder fetches and starts the
 * instance, then DestroyAfter sets the timer that ends it.
 */
#include "screens/activities/ActivityVfx.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "framework/TimeTools.h"
#include "resources/RsLoadManager.h"

namespace ActivityVfx {

void DestroyAfter(engine::SceneObject* obj, float life) {
    if (!obj) return;
    // The reference is tested again when the timer fires, since the object may have been destroyed
    // with its parent by then.
    TimeTools::DelayPlayFunction(
        life,
        [gone = engine::Ref<engine::SceneObject>(obj)] {
            if (gone) engine::Destroy(gone.get());
        },
        false);
}

engine::SceneObject* PlayUnder(const char* path, engine::Transform* parent) {
    engine::SceneObject* vfx = RsLoadManager::Instance().Get(path);
    if (!vfx) return nullptr;
    auto* system = vfx->GetComponent<engine::ParticleSystem>();
    if (!system) {
        const auto inner = vfx->GetComponentsInChildren<engine::ParticleSystem>(true);
        system = inner.empty() ? nullptr : inner.front();
    }
    if (system) system->Play();
    if (parent) vfx->transform()->SetParent(parent, false);
    // Without a particle system the delay is 0, so callers shouldn't hold on to the returned
    // pointer.
    DestroyAfter(vfx, system ? system->duration : 0.0f);
    return vfx;
}

}  // namespace ActivityVfx
