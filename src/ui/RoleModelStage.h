#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace engine {
class SkeletonPlayer;
class Transform;
}  // namespace engine

/// How the screens that celebrate a role stage its model: the UI model (following its
/// equipment look) placed on an anchor, its skeleton playing the skill pose once and
/// then idling. The caller owns the placed model until it gives it back.
namespace RoleModelStage {

/// The screen model of the role as a new instance under `anchor` with an identity local
/// transform; null, quietly, when the data has no such template.
engine::SceneObject* Place(engine::Transform* anchor, int roleId);
/// An instance of `path` under `anchor` the same way; null for an empty or unknown path.
engine::SceneObject* PlaceTemplate(engine::Transform* anchor, const std::string& path);
/// Returns the model to the resource loader and forgets it.
void GiveBack(engine::Ref<engine::SceneObject>& model);
/// The model's skeleton: on its child "Ani", else the first under it; null without one.
engine::SkeletonPlayer* Skeleton(engine::SceneObject* model);
/// Initialises the skeleton and plays "skill" once on track 0; when that completes,
/// "idle" loops on track 0. Nothing happens for a model without a skeleton.
void PlaySkillThenIdle(engine::SceneObject* model);

}  // namespace RoleModelStage
