#pragma once
#include <memory>
#include <string>

#include "engine/core/Routine.h"

namespace NuvoFramework {

enum class ResLoadType : int { Resource = 0, AssetBundle = 1 };
enum class RunEnvironment : int { Compiled = 0, Interpreted = 1 };
enum class NuvoRenderingType : int { BuiltIn = 0, Kind1 = 1, Kind2 = 2, Kind3 = 3 };

/// The framework's build switches, read from the packaged "FrameworkConfig/FrameworkConfig.bin"
/// at every loading; the defaults below apply when that file is absent.
class FrameworkConfig {
public:
    static constexpr const char* DEBUG_INFO_BASE = "开启中的调试设置>>\n";
    static constexpr const char* FolderName = "FrameworkConfig/";
    static constexpr const char* FileName = "FrameworkConfig.bin";

    int TargetFrameRate = 30;
    int vSyncCount = 0;
    float DelayFuncDetectInterver = 0.1f;
    bool UseDelayFuncPreciseDetect = false;
    NuvoRenderingType renderingType = NuvoRenderingType::BuiltIn;
    ResLoadType resLoadType = ResLoadType::Resource;
    bool UseHotFixMode = true;
    bool TouchDetectUI = true;
    std::string OPENID = "open";
    std::string CLOSEID = "close";
    int UI_LOW_FRAMERATE = 24;
    bool EngineUIFlag = true;
    float TouchStationaryTime = 0.5f;
    std::string ABFolderName = "ABPackages";
    std::string ABTotalName = "ABPackages";
    std::string configs_suffix = "json|dat|bin|ab";
    std::string configsFolder = "Config|ConfigData|csv|DebugConfig|ScriptHot|LocalData";
    bool useZIP = false;
    bool useSql = false;
    bool useSpawnConfig = true;
    ResLoadType loadType = ResLoadType::Resource;
    bool UsePersistantPath = false;
    bool UseRemotePersistantPath = false;
    std::string RemoteUrlConfig = "http://127.0.0.1:8000/StreamingAssets";
    std::string DEBUG_Info;
    bool IsNotDebug = false;
    bool ForceUpdatePersistant = false;
    RunEnvironment scriptEnvironment = RunEnvironment::Compiled;

    /// The record in force; a default one is made when nothing was loaded yet.
    static FrameworkConfig& Instance();
    static void SetInstance(std::shared_ptr<FrameworkConfig> config);
    static bool HasInstance();

    /// Runs `LoadFrameworkConfig` to its end.
    static engine::Routine Install();
    /// Reads the packaged file on a worker; an absent file gives the defaults, a file
    /// that does not decode logs an error naming it and gives the defaults too.
    static engine::Routine LoadFrameworkConfig();

    // Consistency rules for whoever edits the record; nothing calls them at run time.
    void CheckRsLoadType() { loadType = resLoadType; }
    void CheckPersistPath() {
        if (useSql) UsePersistantPath = true;
    }
    void CheckUseSql() {
        if (!UsePersistantPath) useSql = false;
    }
    void CheckDebugSetting() {}
    void CheckPropChange();
};

}  // namespace NuvoFramework
