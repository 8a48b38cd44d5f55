/*
 * Parses a font's JSON text, with defaults for missing keys, and turns exceptions such as a syntax
 * error or a string for a number into a log line and null.
 */
#include "engine/assets/Font.h"

#include <nlohmann/json.hpp>

#include "engine/core/Console.h"

namespace engine {

std::unique_ptr<Font> Font::FromJson(std::string name, std::string_view text) {
    try {
        auto j = nlohmann::json::parse(text);
        if (!j.is_object()) throw std::runtime_error("not an object");
        return std::make_unique<Font>(name, j.value("narrow", 0.5f), j.value("wide", 1.0f), j.value("line", 1.2f));
    } catch (const std::exception& e) {
        Console::LogError("Font " + name + " is not valid: " + e.what());
        return nullptr;
    }
}

}  // namespace engine
