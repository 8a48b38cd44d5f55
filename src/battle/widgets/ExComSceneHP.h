#pragma once
#include <cstdint>
#include <memory>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"

/// A battle character's HP bar in the battle's HUD layer: an HP row and a shield row,
/// each shown only while its value is partly used up. Bars are pooled for the whole
/// battle and destroyed when it ends.
class ExComSceneHP : public std::enable_shared_from_this<ExComSceneHP> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/ExCom_SceneHP";

    engine::Ref<engine::Transform> recTrans;
    engine::Ref<engine::Transform> recTrans_Defense;
    engine::Ref<engine::Image> image_DefensePro;
    engine::Ref<engine::Transform> recTrans_HP;
    engine::Ref<engine::Image> image_HPPro;
    /// Whether the owner allows the bar at all.
    bool isShow = true;

    /// Binds the rows by name, hides them and fills them.
    explicit ExComSceneHP(engine::Transform* root);
    /// A new bar of the template, not parented; null when the template is missing.
    static std::shared_ptr<ExComSceneHP> CreateInstance();
    /// An idle bar or a new one under `SGameManager::HUDUIRoot`, at the anchor, shown.
    /// Null when the template is missing.
    static ExComSceneHP* GetExComHPByPool(engine::Transform* anchor);
    /// Destroys every bar of the battle.
    static void RecyclePool();

    /// Below the maximum: the HP row shows the fill and the bar shows when allowed.
    /// Otherwise only the HP row hides.
    void ShowHP(std::int64_t curHP, std::int64_t maxHP);
    /// A shield from 1 to below its maximum shows its row, and the HP row at full fill;
    /// otherwise only the shield row hides.
    void ShowDefense(std::int64_t curDefense, std::int64_t maxDefense);
    /// False hides the bar; true only allows the next row shown to show it.
    void SetShowActive(bool isActive);
    /// Hidden, both fills full, back to the idle bars.
    void Recycle();
    void CloseExCom();
    /// Hides the bar and hands its object back to its pool or destroys it.
    void Destroy();

private:
    void SetRootVisible(bool on);
};
