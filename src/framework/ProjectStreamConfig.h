#pragma once
#include <map>
#include <string>

#include "engine/core/Routine.h"
#include "framework/ProjectStreamData.h"

namespace engine {
class SceneObject;
}

/// The debug stream config "DebugConfig/ProjectStreamConfig.bin": key:value lines that
/// switch the log, the log viewer, the developer panel, the data version and a language.
class ProjectStreamConfig {
public:
    static constexpr const char* FilePath = "DebugConfig/ProjectStreamConfig.bin";
    /// Whether this build carries the developer panel; without it "IsGM" is ignored. A
    /// stream config fetched from the network never switches the panel or the log viewer on.
    static bool DeveloperPanelBuilt();

    /// Reads the file (3 s web read), then applies the log viewer, the developer panel
    /// and the log switch under the "Configs" object.
    static engine::Routine Install();
    static engine::Routine LoadProjectStreamConfig();
    /// Replaces the map with the key:value lines of `text`; nothing is trimmed.
    static void AnalysisData(const std::string& text);

    static bool GetStreamConfigBool(const std::string& key);
    static std::string GetStreamConfigString(const std::string& key);
    static int GetStreamConfigInt(const std::string& key);
    static bool TryeGetStreamConfigBool(const std::string& key, bool& value);
    static bool TryeGetStreamConfigString(const std::string& key, std::string& value);
    static bool TryeGetStreamConfigInt(const std::string& key, int& value);

    static const std::map<std::string, std::string>& StreamConfigDic();
    static const ProjectStreamData& projectStreamData();

    /// The parent of the log viewer and the developer panel. Until the start-up scene
    /// provides it, the root object named "Configs".
    static engine::SceneObject* ConfigsObj();
};
