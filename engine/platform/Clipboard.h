#pragma once
#include <string>

namespace engine {

/// The system clipboard. Headless, it is one text held for the process; the engine
/// reset empties it. Main thread only.
class Clipboard {
public:
    static void SetText(const std::string& text);
    static const std::string& Text();
};

}  // namespace engine
