#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// A battle character's HP bar in the battle's HUD layer. Bars are pooled for the whole
/// battle and destroyed when it ends.
class ExComSceneHP {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/ExCom_SceneHP";

    engine::Ref<engine::Transform> recTrans;

    explicit ExComSceneHP(engine::Transform* root) : recTrans(root) {}
    /// A new bar of the template, not parented; null when the template is missing.
    static std::shared_ptr<ExComSceneHP> CreateInstance();
    /// An idle bar or a new one under `SGameManager::HUDUIRoot`, at the anchor, shown.
    /// Null when the template is missing.
    static ExComSceneHP* GetExComHPByPool(engine::Transform* anchor);
    /// Destroys every bar of the battle.
    static void RecyclePool();

    void Recycle();
    /// Hides the bar and hands its object back to its pool or destroys it.
    void Destroy();
};
