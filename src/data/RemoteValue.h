#pragma once
#include <string>

/// Remote switches and numbers by key, with the local value when the key is absent or
/// of no readable kind. A bool reads true, non-zero numbers and "true"/"1" texts.
class RemoteValue {
public:
    static bool Bool(const std::string& key, bool fallback);
    static int Int(const std::string& key, int fallback);
};
