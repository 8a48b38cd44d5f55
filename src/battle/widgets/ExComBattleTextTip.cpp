/*
 * Shows a text tip by switching on one of its three slots, filling it and replaying that slot's
 * tweens. Tips come from `BattleWidgetPool`, which calls `CreateInstance` when none is idle and
 * `Destroy` when the pool is emptied. Between taking and recycling, `SetExCom` may be called
 * repeatedly on the same tip.
 */
#include "battle/widgets/ExComBattleTextTip.h"

#include "battle/widgets/BattleWidgetPool.h"
#include "battle/SGameManager.h"
#include "engine/anim/TweenAnimation.h"
#include "engine/core/SceneObject.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

ExComBattleTextTip::ExComBattleTextTip(engine::Transform* root) : recTrans(root) {
    for (int i = 0; i < SlotCount; ++i) {
        // The names run from "_Hurt (0)" to "_Hurt (2)". A slot that isn't found keeps null
        // references, which `SetExCom` checks for.
        engine::Transform* slot = root->Find("_Hurt (" + std::to_string(i) + ")");
        recTrans_HurtArray[i] = slot;
        if (!slot) continue;
        if (engine::Transform* icon = slot->Find("Image_DebuffIcon"))
            image_DebuffIconArray[i] = icon->gameObject()->GetComponent<engine::Image>();
        if (engine::Transform* text = slot->Find("Text_Hurt"))
            text_HurtArray[i] = text->gameObject()->GetComponent<engine::Text>();
    }
}

std::shared_ptr<ExComBattleTextTip> ExComBattleTextTip::CreateInstance() {
    engine::SceneObject* go = RsLoadManager::Instance().Get(AssetsName);
    return go ? std::make_shared<ExComBattleTextTip>(go->transform()) : nullptr;
}

ExComBattleTextTip* ExComBattleTextTip::GetExComBattleTextTipByPool() {
    // No anchor is passed here; `SetExCom` places the tip.
    return BattleWidgetPool<ExComBattleTextTip>::Take(nullptr, SGameManager::Instance().HurtUIRoot.get(), true);
}

void ExComBattleTextTip::RecyclePool() { BattleWidgetPool<ExComBattleTextTip>::RecyclePool(); }

void ExComBattleTextTip::SetExCom(int idx, const std::string& text, engine::Sprite* icon, engine::Transform* anchor) {
    // All slots are hidden before the range check, so an index of 3 or -1 leaves none showing.
    for (const auto& slot : recTrans_HurtArray)
        if (slot) slot->gameObject()->SetActive(false);
    if (idx < 0 || idx >= SlotCount) return;
    const auto i = static_cast<std::size_t>(idx);
    engine::Transform* slot = recTrans_HurtArray[i].get();
    if (slot) slot->gameObject()->SetActive(true);
    if (engine::Text* label = text_HurtArray[i].get()) label->SetText(text);
    if (engine::Image* image = image_DebuffIconArray[i].get()) image->SetOverrideSprite(icon);
    // Without an anchor the tip keeps the place and scale it had.
    if (recTrans && anchor) {
        recTrans->SetPosition(anchor->position());
        recTrans->SetLocalScale(anchor->localScale());
    }
    // Rebuilt on each showing so that only the current slot's tweens are restarted, and later
    // killed by `Destroy`.
    aniArr.clear();
    if (slot)
        for (engine::TweenAnimation* tween : slot->gameObject()->GetComponents<engine::TweenAnimation>())
            aniArr.emplace_back(tween);
    AnimationManager::Restart(aniArr, "Show");
}

void ExComBattleTextTip::Recycle() { BattleWidgetPool<ExComBattleTextTip>::Recycle(this); }

void ExComBattleTextTip::Destroy() {
    // Tweens are killed before the object is given up, so none goes on driving it.
    for (const auto& a : aniArr)
        if (a) a->Kill();
    aniArr.clear();
    // The reference is null when the object has already gone, for instance with its scene.
    if (!recTrans) return;
    recTrans->gameObject()->SetActive(false);
    RsLoadManagerSystem::Destroy(recTrans.get());
}
