#pragma once
#include <string>

#include "engine/math/Rect.h"

namespace engine {

/// What the game runs on: `Editor` is the development environment on macOS, `Windows` the
/// one on Windows.
enum class Platform { Editor, Windows, Linux, Android, IOS };

enum class SystemLanguage {
    Chinese,
    ChineseSimplified,
    ChineseTraditional,
    Vietnamese,
    Thai,
    English,
    Korean,
    Japanese,
    Unknown
};

/// Application information. Every value is a setting, so tests can run the Android and
/// iOS branches on Linux.
class Application {
public:
    static Platform platform();
    static void SetPlatform(Platform p);
    static bool isEditor();

    static const std::string& version();
    static void SetVersion(std::string v);
    static SystemLanguage systemLanguage();
    static void SetSystemLanguage(SystemLanguage l);
    static const std::string& deviceUniqueIdentifier();
    static void SetDeviceUniqueIdentifier(std::string id);

    /// Folder of the packaged data (the sample game's `data/`).
    static const std::string& streamingAssetsPath();
    static void SetStreamingAssetsPath(std::string p);
    /// Folder of the files the game writes (save records, settings).
    static const std::string& persistentDataPath();
    static void SetPersistentDataPath(std::string p);
    static const std::string& temporaryCachePath();
    static void SetTemporaryCachePath(std::string p);

    static bool isPlaying() { return true; }
    /// Asks the app to stop after the current frame.
    static void Quit();
    static bool quitRequested();

    static void Reset();
};

/// The screen in pixels.
class Screen {
public:
    static int width();
    static int height();
    static void SetResolution(int w, int h);
    /// The part of the screen clear of notches, in pixels; the whole screen until set.
    static Rect safeArea();
    static void SetSafeArea(Rect area);
    /// The main display's own size in pixels; the screen's until set.
    static int systemWidth();
    static int systemHeight();
    static void SetSystemSize(int w, int h);
};

}  // namespace engine
