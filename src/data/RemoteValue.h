#pragma once
#include <optional>
#include <string>

#include <nlohmann/json_fwd.hpp>

/// Remote switches and numbers by key, with the local value when the key is absent or
/// of no readable kind. A bool reads true, non-zero numbers and "true"/"1" texts. A
/// number out of the range of `int` reads as absent, logged once per key.
class RemoteValue {
public:
    static bool Bool(const std::string& key, bool fallback);
    static int Int(const std::string& key, int fallback);

    /// The readers behind them, over one value of the remote document.
    static bool BoolOf(const nlohmann::json& value, bool fallback);
    /// Nothing for null, another kind, a text that is no number, or a number out of
    /// range; `key` names the value in the log line.
    static std::optional<int> IntOf(const std::string& key, const nlohmann::json& value);
};
