#pragma once
#include <functional>
#include <mutex>
#include <string>
#include <vector>

#include "data/persistence/BaseLocalData.h"

/// The config tables listed in "csv/CSVVersion.txt", each handed to the script
/// environment to build. The framework offers it; the game does not start it.
class CSVConfigData : public BaseLocalData {
public:
    static constexpr const char* CONFIG_NAME = "csv/CSVVersion.txt";

    /// Where the tables go: the script bridge of the running script environment. Until
    /// that bridge is installed the tables are read and logged only.
    struct TableBridge {
        /// (class name, method name, the file's text).
        std::function<void(const std::string&, const std::string&, const std::string&)> CallStatic;
        std::function<void()> AllTablesLoaded;
    };
    static TableBridge& Bridge();

    using BaseLocalData::BaseLocalData;
    engine::Routine Load() override;

    /// The relative CSV paths of the list text: every line after the header, up to its
    /// first ",".
    static std::vector<std::string> ListedPaths(const std::string& text);
    /// The file name of `path` up to its first ".".
    static std::string ClassNameOf(const std::string& path);

private:
    static inline std::mutex _lock;  // nothing takes it
};
