#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

/// The value of a JSON text exactly as the library's own parser reads it: the same
/// values, the same kinds of number, a later duplicate key replacing the earlier one, a
/// byte-order mark skipped. Plain texts (every template and record) take a reader of ours
/// that builds the value without the library's per-character lexer; any text it does not
/// take for certain, a refused one among them, goes to the library's parser, so a bad text
/// throws the library's own error.
template <class Json>
Json ParseJson(std::string_view text);

/// The same, but a refused text gives a discarded value instead of throwing, as the
/// library's `parse(text, nullptr, false)` does.
template <class Json>
Json ParseJsonOrDiscarded(std::string_view text);

extern template nlohmann::json ParseJson<nlohmann::json>(std::string_view);
extern template nlohmann::ordered_json ParseJson<nlohmann::ordered_json>(std::string_view);
extern template nlohmann::json ParseJsonOrDiscarded<nlohmann::json>(std::string_view);
extern template nlohmann::ordered_json ParseJsonOrDiscarded<nlohmann::ordered_json>(std::string_view);

}  // namespace engine
