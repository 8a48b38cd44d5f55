/*
 * Holds one string for the process and, on first use, registers a single reset hook that empties
 * it.
 */
#include "engine/platform/Clipboard.h"

#include <mutex>

#include "engine/core/Engine.h"

namespace engine {
namespace {

std::string& Held() {
    static std::string text;
    static std::once_flag hook;
    std::call_once(hook, [] { AddResetHook([] { text.clear(); }); });
    return text;
}

}  // namespace

void Clipboard::SetText(const std::string& text) { Held() = text; }

const std::string& Clipboard::Text() { return Held(); }

}  // namespace engine
