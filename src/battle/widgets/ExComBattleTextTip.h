#pragma once
#include <array>
#include <memory>
#include <string>

#include "engine/assets/Sprite.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"

/// A floating label with an icon and a text over a character, the house or the player,
/// shown by buffs in the battle's damage layer. Three slots, one shown at a time. Tips
/// are pooled for the whole battle and destroyed when it is left.
class ExComBattleTextTip : public std::enable_shared_from_this<ExComBattleTextTip> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/DebuffInstance/ExCom_BattleTextTip";
    static constexpr int SlotCount = 3;

    engine::Ref<engine::Transform> recTrans;
    std::array<engine::Ref<engine::Transform>, SlotCount> recTrans_HurtArray;
    std::array<engine::Ref<engine::Image>, SlotCount> image_DebuffIconArray;
    std::array<engine::Ref<engine::Text>, SlotCount> text_HurtArray;
    /// The tweens of the slot shown last.
    AnimationManager::Anims aniArr;

    /// Binds the slots by name.
    explicit ExComBattleTextTip(engine::Transform* root);
    ExComBattleTextTip(const ExComBattleTextTip&) = delete;
    ExComBattleTextTip& operator=(const ExComBattleTextTip&) = delete;
    /// A new tip of the template, not parented; null when the template is missing.
    static std::shared_ptr<ExComBattleTextTip> CreateInstance();
    /// An idle tip or a new one under `SGameManager::HurtUIRoot`; it stays handed out until
    /// `Recycle`. Null when the template is missing.
    static ExComBattleTextTip* GetExComBattleTextTipByPool();
    /// Destroys every tip of the battle, handed out or idle.
    static void RecyclePool();

    /// Shows slot `idx` alone with `text` and `icon`, at the anchor's position and scale,
    /// and replays its "Show" tweens. A slot outside 0 to 2 leaves every slot hidden.
    void SetExCom(int idx, const std::string& text, engine::Sprite* icon, engine::Transform* anchor);
    /// Back to the idle tips, left as it is until taken again.
    void Recycle();
    void CloseExCom() {}
    /// Kills its tweens, hides the tip and hands its object back to its pool or destroys it.
    void Destroy();
};
