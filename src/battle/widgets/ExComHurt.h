#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "ui/AnimationManager.h"

/// A battle character's damage numbers, floating in the battle's damage layer: four
/// slots, each showing the sum of what reached it in the current frame. Widgets are
/// pooled for the whole battle and destroyed when it ends. Slot 0 takes damage, 1 the
/// part a defence absorbed, 2 rebound damage, 3 rebound damage of an attacker whose
/// rebound ratio is above 1.
class ExComHurt : public std::enable_shared_from_this<ExComHurt> {
public:
    static constexpr const char* AssetsName = "Prefabs/UI/MainBattle/ExCom_Hurt";
    static constexpr int SlotCount = 4;

    engine::Ref<engine::Transform> recTrans;
    std::array<engine::Ref<engine::Transform>, SlotCount> recTrans_HurtArray;
    std::array<engine::Ref<engine::Transform>, SlotCount> recTrans_CriticalArray;
    std::array<engine::Ref<engine::Text>, SlotCount> text_HurtArray;
    std::array<engine::Ref<engine::Transform>, SlotCount> recTrans_IconNormalHurtArray;
    std::array<engine::Ref<engine::Transform>, SlotCount> recTrans_IconMassiveHurtArray;
    AnimationManager::Anims aniArr;
    /// Whether the owner allows numbers at all.
    bool isShow = true;
    /// Slot to the sum shown in it during the current frame.
    std::array<std::int64_t, SlotCount> aHurtNumDicOnFrame{};

    /// Binds the slots by name and hides them.
    explicit ExComHurt(engine::Transform* root);
    ExComHurt(const ExComHurt&) = delete;
    ExComHurt& operator=(const ExComHurt&) = delete;
    /// A new widget of the template, not parented; null when the template is missing.
    static std::shared_ptr<ExComHurt> CreateInstance();
    /// An idle widget or a new one under `SGameManager::HurtUIRoot`, at the anchor,
    /// hidden. Null when the template is missing.
    static ExComHurt* GetExComHurtByPool(engine::Transform* anchor);
    /// Destroys every widget of the battle.
    static void RecyclePool();

    /// Adds `amount` to the slot's sum of this frame and shows the sum, 1.2 times larger
    /// with the critical marker when critical. Hides the widget and counts nothing while
    /// the owner does not allow numbers; a slot outside 0 to 3 is ignored.
    void SetExCom(std::int64_t amount, int slot, bool isCritical);
    /// False hides the widget; true only allows the next number to show it.
    void SetShowActive(bool isActive);
    void SetNormalHurt(bool isActive);
    void SetMassiveHurtActive(bool isActive);
    /// Back to the idle widgets, left as it is until taken again.
    void Recycle();
    void CloseExCom() {}
    /// Kills its tweens, hides the widget and hands its object back to its pool or
    /// destroys it.
    void Destroy();

private:
    /// The frame `aHurtNumDicOnFrame` counts; the first hit of a later frame starts the
    /// sums again, so that idle widgets cost no frame.
    int sumsFrame_ = -1;
};
