/*
 * Maps a name to a shared UIType, where setting a name again replaces its entry and removing an
 * unknown one does nothing.
 */
#pragma once
#include <map>
#include <memory>
#include <string>

#include "framework/Singleton.h"
#include "ui/core/UIType.h"

namespace NuvoFramework::UI::Base {

/// Display settings that replace a screen's own, by template path.
class UIModelBehavior : public NuvoFramework::Singleton::Singleton<UIModelBehavior> {
public:
    void SetUIBehavior(const std::string& uiName, std::shared_ptr<UIType> currentUIType) {
        _monoUIBehaviorDict[uiName] = std::move(currentUIType);
    }
    void RemoveUIBehavior(const std::string& uiName) { _monoUIBehaviorDict.erase(uiName); }
    // Returns null for a name with no entry. Otherwise the caller shares the stored object, so
    // changing its fields changes what later lookups see.
    std::shared_ptr<UIType> GetBehavior(const std::string& uiName) const {
        auto it = _monoUIBehaviorDict.find(uiName);
        return it == _monoUIBehaviorDict.end() ? nullptr : it->second;
    }

private:
    std::map<std::string, std::shared_ptr<UIType>> _monoUIBehaviorDict;
};

}  // namespace NuvoFramework::UI::Base
