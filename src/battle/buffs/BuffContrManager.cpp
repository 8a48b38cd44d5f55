#include "battle/buffs/BuffContrManager.h"

#include <algorithm>

#include "battle/buffs/BuffActionContr.h"

void BuffContrManager::Update() {
    released.clear();
    if (UpdateAction.HasSubscribers()) UpdateAction.Invoke();
}

std::shared_ptr<BuffActionContr> BuffContrManager::GetBuffActionContr() {
    if (BuffActionContrsPool.empty()) return std::make_shared<BuffActionContr>();
    std::shared_ptr<BuffActionContr> spare = BuffActionContrsPool.front();
    BuffActionContrsPool.erase(BuffActionContrsPool.begin());
    return spare;
}

void BuffContrManager::RecoveryPool(const std::shared_ptr<BuffActionContr>& buff) {
    if (!buff || !buff->IsDestroy()) return;
    if (std::find(BuffActionContrsPool.begin(), BuffActionContrsPool.end(), buff) != BuffActionContrsPool.end())
        return;
    if (BuffActionContrsPool.size() <= MaxPool)
        BuffActionContrsPool.push_back(buff);
    else
        released.push_back(buff);
}
