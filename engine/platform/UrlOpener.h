#pragma once
#include <string>
#include <vector>

namespace engine {

/// Opens web pages in the system browser. Headless, a page "opens" by being logged and
/// remembered, so tests read what was opened.
class UrlOpener {
public:
    static void OpenURL(const std::string& url);
    /// Every address opened since the last engine reset, in order.
    static const std::vector<std::string>& Opened();
};

}  // namespace engine
