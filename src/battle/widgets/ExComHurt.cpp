/*
 * Runs the floating damage numbers of a character. The constructor binds each slot's nodes, and
 * the pool calls hand widgets out and take them back. A hit enters through SetExCom, which adds it
 * to a per-frame sum, writes the sum as text and restarts that slot's tween. SetShowActive sets
 * the flag that SetExCom checks before it counts anything.
 */
#include "battle/widgets/ExComHurt.h"

#include <string>

#include "battle/widgets/BattleWidgetPool.h"
#include "battle/SGameManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/Formula.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

namespace {
void SetActive(const engine::Ref<engine::Transform>& t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}
}  // namespace

ExComHurt::ExComHurt(engine::Transform* root) : recTrans(root) {
    for (int i = 0; i < SlotCount; ++i) {
        engine::Transform* slot = root->Find("_Hurt (" + std::to_string(i) + ")");
        recTrans_HurtArray[i] = slot;
        // A missing slot leaves its other entries unset, so later methods test an entry before
        // using it.
        if (!slot) continue;
        recTrans_CriticalArray[i] = slot->Find("_Critical");
        if (engine::Transform* text = slot->Find("Text_Hurt")) text_HurtArray[i] = text->gameObject()->GetComponent<engine::Text>();
        recTrans_IconNormalHurtArray[i] = slot->Find("Text_Hurt/layout/_IconNormalHurt");
        recTrans_IconMassiveHurtArray[i] = slot->Find("Text_Hurt/layout/_IconMassiveHurt");
        SetActive(recTrans_HurtArray[i], false);
    }
    aniArr = AnimationManager::GetAllAnim(root->gameObject());
    // Has to follow the loop, which fills the icon arrays that this call and the next walk
    // through.
    SetNormalHurt(false);
    SetMassiveHurtActive(false);
}

std::shared_ptr<ExComHurt> ExComHurt::CreateInstance() {
    engine::SceneObject* go = RsLoadManager::Instance().Get(AssetsName);
    return go ? std::make_shared<ExComHurt>(go->transform()) : nullptr;
}

ExComHurt* ExComHurt::GetExComHurtByPool(engine::Transform* anchor) {
    return BattleWidgetPool<ExComHurt>::Take(anchor, SGameManager::Instance().HurtUIRoot.get(), false);
}

void ExComHurt::RecyclePool() { BattleWidgetPool<ExComHurt>::RecyclePool(); }

void ExComHurt::SetExCom(std::int64_t amount, int slot, bool isCritical) {
    if (!recTrans) return;
    recTrans->gameObject()->SetActive(isShow);
    if (!isShow || slot < 0 || slot >= SlotCount) return;
    SetActive(recTrans_HurtArray[slot], true);
    if (recTrans_HurtArray[slot]) recTrans_HurtArray[slot]->SetLocalScale(engine::Vector3::one() * (isCritical ? 1.2f : 1.0f));
    SetActive(recTrans_CriticalArray[slot], isCritical);
    // Hits of 100, 250 and 50 in one frame show 100, 350 and 400; a hit of 70 in a later frame
    // shows 70. The first hit of a new frame clears the sums of all slots, not just its own.
    if (const int frame = engine::Time::frameCount(); frame != sumsFrame_) {
        sumsFrame_ = frame;
        aHurtNumDicOnFrame.fill(0);
    }
    aHurtNumDicOnFrame[slot] += amount;
    if (text_HurtArray[slot]) text_HurtArray[slot]->SetText(Formula::FormatNumber(static_cast<double>(aHurtNumDicOnFrame[slot])));
    // Tweens are found by id, so slot 2 plays "Show2".
    AnimationManager::Restart(aniArr, "Show" + std::to_string(slot));
}

void ExComHurt::SetShowActive(bool isActive) {
    isShow = isActive;
    if (recTrans && !isActive) recTrans->gameObject()->SetActive(false);
}

void ExComHurt::SetNormalHurt(bool isActive) {
    for (const auto& icon : recTrans_IconNormalHurtArray) SetActive(icon, isActive);
}

void ExComHurt::SetMassiveHurtActive(bool isActive) {
    for (const auto& icon : recTrans_IconMassiveHurtArray) SetActive(icon, isActive);
}

void ExComHurt::Recycle() { BattleWidgetPool<ExComHurt>::Recycle(this); }

void ExComHurt::Destroy() {
    // Comes before the check of recTrans, so the tweens are killed even when the transform is
    // already gone.
    for (const auto& a : aniArr)
        if (a) a->Kill();
    if (!recTrans) return;
    recTrans->gameObject()->SetActive(false);
    RsLoadManagerSystem::Destroy(recTrans.get());
}
