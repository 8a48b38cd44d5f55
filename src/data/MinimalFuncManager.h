#pragma once
#include "data/BaseFuncManager.h"

namespace NuvoFramework::Persistent {

/// A feature manager whose feature is not built yet: it loads, saves and switches its
/// record like every manager, and its life-cycle steps do nothing. The feature's own
/// work replaces this base by `BaseFuncManager` and writes the four steps.
template <class T, class M>
class MinimalFuncManager : public BaseFuncManager<T, M> {
public:
    void Install() override {}
    void Uninstall() override {}
    void FirstIniteData() override {}
    void UpVersion() override {}

    /// The record, made empty on first use when none was loaded.
    M& Data() {
        if (!this->_localData) this->_localData = std::make_shared<M>();
        return *this->_localData;
    }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::MinimalFuncManager;
