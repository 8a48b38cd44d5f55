#pragma once
#include <functional>
#include <string>

namespace NuvoFramework::Persistent {

/// What a combination activity's content may install as server rows: rows of the tables
/// of the activity's own features only, in columns those tables have, with values in
/// range, and template paths only of registered screens in the activity folders.
/// Everything else is logged and dropped before the rows reach the config tables.
class ActivityServerRows {
public:
    /// Asked of the screen manager, which stands above the records: whether the path is a
    /// game screen it registered (developer-only ones are not). Unset, no path passes.
    static inline std::function<bool(const std::string& path)> IsRegisteredScreen;

    /// The content text (a JSON object) with what may not be installed left out; keys
    /// whose value is not an array pass unchanged. "" when the text is not an object.
    static std::string Filter(const std::string& content);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ActivityServerRows;
