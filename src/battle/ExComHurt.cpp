/*
 * Builds a damage number widget from its template and passes taking, recycling and clearing on to
 * the one pool shared by this widget type.
 */
#include "battle/ExComHurt.h"

#include "battle/BattleWidgetPool.h"
#include "battle/SGameManager.h"
#include "engine/core/SceneObject.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

std::shared_ptr<ExComHurt> ExComHurt::CreateInstance() {
    engine::SceneObject* go = RsLoadManager::Instance().Get(AssetsName);
    return go ? std::make_shared<ExComHurt>(go->transform()) : nullptr;
}

ExComHurt* ExComHurt::GetExComHurtByPool(engine::Transform* anchor) {
    return BattleWidgetPool<ExComHurt>::Take(anchor, SGameManager::Instance().HurtUIRoot.get(), false);
}

void ExComHurt::RecyclePool() { BattleWidgetPool<ExComHurt>::RecyclePool(); }

void ExComHurt::Recycle() { BattleWidgetPool<ExComHurt>::Recycle(this); }

// With no transform behind `recTrans` there is nothing to hide or hand back, so the call ends
// before the first dereference.
void ExComHurt::Destroy() {
    if (!recTrans) return;
    recTrans->gameObject()->SetActive(false);
    RsLoadManagerSystem::Destroy(recTrans.get());
}
