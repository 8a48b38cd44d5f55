/*
 * Builds an HP bar from its template and leaves taking, recycling and clearing to the pool shared
 * by this widget type.
 */
#include "battle/ExComSceneHP.h"

#include "battle/BattleWidgetPool.h"
#include "battle/SGameManager.h"
#include "engine/core/SceneObject.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

std::shared_ptr<ExComSceneHP> ExComSceneHP::CreateInstance() {
    // `Get` may return null, so the object is checked before its transform is read.
    engine::SceneObject* go = RsLoadManager::Instance().Get(AssetsName);
    return go ? std::make_shared<ExComSceneHP>(go->transform()) : nullptr;
}

ExComSceneHP* ExComSceneHP::GetExComHPByPool(engine::Transform* anchor) {
    return BattleWidgetPool<ExComSceneHP>::Take(anchor, SGameManager::Instance().HUDUIRoot.get(), true);
}

void ExComSceneHP::RecyclePool() { BattleWidgetPool<ExComSceneHP>::RecyclePool(); }

void ExComSceneHP::Recycle() { BattleWidgetPool<ExComSceneHP>::Recycle(this); }

// Without a transform the call does nothing; otherwise the bar is hidden first and then handed
// over.
void ExComSceneHP::Destroy() {
    if (!recTrans) return;
    recTrans->gameObject()->SetActive(false);
    RsLoadManagerSystem::Destroy(recTrans.get());
}
