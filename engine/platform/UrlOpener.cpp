/*
 * Logs each address and appends it to one process-wide list, which a reset hook empties.
 */
#include "engine/platform/UrlOpener.h"

#include <mutex>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"

namespace engine {
namespace {

std::vector<std::string>& OpenedList() {
    static std::vector<std::string> opened;
    // The hook is added on first use only, so later calls do not add it again.
    static std::once_flag hook;
    std::call_once(hook, [] { AddResetHook([] { opened.clear(); }); });
    return opened;
}

}  // namespace

void UrlOpener::OpenURL(const std::string& url) {
    Console::Log("OpenURL: " + url);
    OpenedList().push_back(url);
}

const std::vector<std::string>& UrlOpener::Opened() { return OpenedList(); }

}  // namespace engine
