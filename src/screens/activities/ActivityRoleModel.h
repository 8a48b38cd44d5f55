#pragma once
#include <string>

namespace engine {
class SkeletonPlayer;
class Transform;
}  // namespace engine

/// How the activity pages show a role's model.
namespace ActivityRoleModel {

/// Replaces the first child of `pivot` with a new instance of `path`, its own local layout
/// kept, and loops `animation` on its skeleton: `alternative` instead when given and the
/// skeleton has it. Returns the skeleton; null when the path is empty or unknown (the
/// pivot is then left empty) or the model has none.
engine::SkeletonPlayer* Place(engine::Transform* pivot, const std::string& path, const std::string& animation,
                              const std::string& alternative = "");

}  // namespace ActivityRoleModel
