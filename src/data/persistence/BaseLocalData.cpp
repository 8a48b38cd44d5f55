/*
 * Dispose unlists the object once: the manager pointer is cleared before Remove runs.
 */
#include "data/persistence/BaseLocalData.h"

#include "data/persistence/LocalDataManager.h"

void BaseLocalData::Dispose() {
    if (!_staticMng) return;
    LocalDataManager* manager = _staticMng;
    _staticMng = nullptr;
    manager->Remove(*this);
}
