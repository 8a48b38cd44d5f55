#pragma once
#include <map>
#include <string>

#include "battle/IGameMgr.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// A battle mode's game manager: it opens the mode's scene, installs the battle sides,
/// starts and ends the fight. The battle manager reads the scene parts through it.
class ABGameMgr : public IGameMgr {
public:
    engine::Ref<engine::Camera> SceneCamera;
    /// The battle scene's world-space canvas.
    engine::Ref<engine::Transform> SceneCanvas;
    /// Characters created outside the three sides hang here.
    engine::Ref<engine::Transform> SceneRoot;
    /// Parent of pooled effects.
    engine::Ref<engine::Transform> ScenePoolParent;
    std::string BGMName;
    /// Item id to count: the stage reward shown and granted on victory.
    std::map<int, long long> Reward;
};
