#pragma once
#include <any>
#include <functional>
#include <string>
#include <vector>

/// The screen calls script code makes. The screen manager stands in the UI layer above,
/// which fills these at start-up; until then a script's show or close is refused with a
/// log line. Dropped with the engine. Main thread only.
class ScriptScreens {
public:
    /// Shows the screen of `uiName` with its show arguments; true when a screen came up.
    using ShowCall = std::function<bool(const std::string& uiName, const std::vector<std::any>& args)>;
    using CloseCall = std::function<void(const std::string& uiName, bool isDestroy, bool useAnim)>;

    static void Set(ShowCall show, CloseCall close);
    static bool Show(const std::string& uiName, const std::vector<std::any>& args);
    static void Close(const std::string& uiName, bool isDestroy, bool useAnim);
};
