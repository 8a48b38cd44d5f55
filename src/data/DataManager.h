#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/Singleton.h"

/// The registry of the feature data managers. So far it holds what the managers register
/// their loads with; loading them, the save pass and the group operations come with the
/// registry itself. Main thread only, except that the load callbacks run on workers.
class DataManager : public ScriptBaseModel::Singleton::Singleton<DataManager> {
public:
    /// During loading: relative paths of the records without a local file.
    std::vector<std::string> WebLoadDataPathList;
    /// During loading: raised with each of those paths and the data-root file's text, or
    /// no text when it was not found.
    engine::Delegate<void(const std::string&, const std::optional<std::string>&)> LoadOneDataEndStr;
    /// During loading: one worker-thread load action per record with a local file.
    std::vector<std::function<void()>> LoadActionList;
};
