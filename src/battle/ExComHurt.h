#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

/// A battle character's damage numbers, floating in the battle's damage layer. Widgets
/// are pooled for the whole battle and destroyed when it ends.
class ExComHurt {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/ExCom_Hurt";

    engine::Ref<engine::Transform> recTrans;

    explicit ExComHurt(engine::Transform* root) : recTrans(root) {}
    /// A new widget of the template, not parented; null when the template is missing.
    static std::shared_ptr<ExComHurt> CreateInstance();
    /// An idle widget or a new one under `SGameManager::HurtUIRoot`, at the anchor,
    /// hidden. Null when the template is missing.
    static ExComHurt* GetExComHurtByPool(engine::Transform* anchor);
    /// Destroys every widget of the battle.
    static void RecyclePool();

    void Recycle();
    /// Hides the widget and hands its object back to its pool or destroys it.
    void Destroy();
};
