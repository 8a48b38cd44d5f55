#pragma once
#include <string>
#include <vector>

namespace engine {

/// Stored key/value settings that outlive the process. Values live in memory and reach
/// the file "StoredSettings.json" in the persistent folder only at `Save`. The file is read
/// on first use; one that cannot be read whole is logged and moved aside to
/// "StoredSettings.json.bad" before the next save could overwrite it, and the settings
/// start with what could be read.
/// A key holds one kind of value: reading it as another kind gives the default.
/// Safe from any thread.
class StoredSettings {
public:
    static std::string GetString(const std::string& key, const std::string& defaultValue = "");
    static int GetInt(const std::string& key, int defaultValue = 0);
    static float GetFloat(const std::string& key, float defaultValue = 0.0f);
    static void SetString(const std::string& key, const std::string& value);
    static void SetInt(const std::string& key, int value);
    static void SetFloat(const std::string& key, float value);
    static bool HasKey(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void DeleteAll();

    /// Hands every setting to an atomic write on the pool (true); a failure is logged there.
    static bool Save();

    static std::string FilePath();

    // Test hooks.
    static std::vector<std::string> Keys();
    static int SaveCount();
    /// Waits for the saves handed over, forgets the settings; the next use rereads the file.
    static void Reset();
};

}  // namespace engine
