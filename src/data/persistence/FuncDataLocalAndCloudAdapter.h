#pragma once
#include "data/persistence/ILocalAndCloudAdapter.h"
#include "framework/OrderedMap.h"

/// The cloud dictionary kept in memory, entries in the order they came.
class FuncDataLocalAndCloudAdapter : public ILocalAndCloudAdapter {
public:
    using SaveDictionary = NuvoFramework::OrderedMap<std::string, std::string>;

    std::string AllToCloud() const override;
    /// Logs a text that is not a dictionary of texts.
    bool AllToLocal(const std::string& json) override;
    void LocalItemTextToCloud(const std::string& className, const std::string& json) override;
    std::optional<std::string> CloudItemToLocal(const std::string& className) const override;

    SaveDictionary saveDic;
};
