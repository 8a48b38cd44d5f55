#pragma once

namespace engine {
class SceneObject;
class Transform;
}  // namespace engine

/// One-shot effects of the activity widgets.
namespace ActivityVfx {

/// A new instance of the effect template `path` under `parent` (its own local placement
/// kept), its particles played and the instance destroyed after their main duration; null
/// when the template is missing.
engine::SceneObject* PlayUnder(const char* path, engine::Transform* parent);
/// Destroys `obj` after `life` seconds of game time, unless it is gone by then.
void DestroyAfter(engine::SceneObject* obj, float life);

}  // namespace ActivityVfx
