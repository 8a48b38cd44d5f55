/*
 * Keeps the settings of the app and the screen in one process-wide `State`, which the accessors
 * reach through `St()`. Setters store what they are given without checking it, and getters work
 * out fallbacks at the time of the call. The string getters return references into that record, so
 * a later setter or `Reset` changes the text behind a reference a caller still holds.
 */
#include "engine/platform/Application.h"

#include "engine/core/UIChanges.h"

#include <cstdlib>
#include <optional>

namespace engine {
namespace {

// A variable that is set but empty counts as unset. With no `XDG_DATA_HOME` and `HOME=/home/a` the
// result is `/home/a/.local/share/housedefence`; with neither, the folder is under `/tmp`.
std::string DefaultPersistent() {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/housedefence";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.local/share/housedefence";
}

std::string DefaultCache() {
    const char* xdg = std::getenv("XDG_CACHE_HOME");
    if (xdg && *xdg) return std::string(xdg) + "/housedefence";
    const char* home = std::getenv("HOME");
    return std::string(home && *home ? home : "/tmp") + "/.cache/housedefence";
}

// These initializers are the values `Reset` goes back to. Building a `State` reads the environment
// for its two folders.
struct State {
    Platform platform = Platform::Linux;
    std::string version = "1.0.0";
    SystemLanguage language = SystemLanguage::English;
    std::string deviceId = "linux-device";
    std::string streaming = "data";
    std::string persistent = DefaultPersistent();
    std::string cache = DefaultCache();
    bool quit = false;
    int width = 1080, height = 1920;
    std::optional<Rect> safeArea;  // none: the whole screen
    int systemWidth = 0, systemHeight = 0;  // 0: the screen's
};

// Built on the first call, so it is ready even for code that runs during static initialization
// elsewhere.
State& St() {
    static State s;
    return s;
}

}  // namespace

Platform Application::platform() { return St().platform; }
void Application::SetPlatform(Platform p) { St().platform = p; }
bool Application::isEditor() {
    return St().platform == Platform::Windows || St().platform == Platform::Editor;
}
const std::string& Application::version() { return St().version; }
void Application::SetVersion(std::string v) { St().version = std::move(v); }
SystemLanguage Application::systemLanguage() { return St().language; }
void Application::SetSystemLanguage(SystemLanguage l) { St().language = l; }
const std::string& Application::deviceUniqueIdentifier() { return St().deviceId; }
void Application::SetDeviceUniqueIdentifier(std::string id) { St().deviceId = std::move(id); }
const std::string& Application::streamingAssetsPath() { return St().streaming; }
void Application::SetStreamingAssetsPath(std::string p) { St().streaming = std::move(p); }
const std::string& Application::persistentDataPath() { return St().persistent; }
void Application::SetPersistentDataPath(std::string p) { St().persistent = std::move(p); }
const std::string& Application::temporaryCachePath() { return St().cache; }
void Application::SetTemporaryCachePath(std::string p) { St().cache = std::move(p); }
// Only raises a flag, which stays up until `Reset`.
void Application::Quit() { St().quit = true; }
bool Application::quitRequested() { return St().quit; }

void Application::Reset() {
    // Paths stay: the test fixture sets its own folders.
    State fresh;
    // A field added to `State` goes back to its default here unless it is copied across like these
    // three.
    fresh.streaming = St().streaming;
    fresh.persistent = St().persistent;
    fresh.cache = St().cache;
    St() = fresh;
}

int Screen::width() { return St().width; }
int Screen::height() { return St().height; }
void Screen::SetResolution(int w, int h) {
    St().width = w;
    St().height = h;
    // Noted after both sides are stored, so whatever reacts to it reads the new size.
    UIChanges::Note();
}

}  // namespace engine

namespace engine {

// Until an area is set this follows the resolution: after `SetResolution(800, 600)` it is (0, 0,
// 800, 600). An area once set keeps its numbers when the resolution changes.
Rect Screen::safeArea() {
    return St().safeArea ? *St().safeArea : Rect(0, 0, static_cast<float>(St().width), static_cast<float>(St().height));
}
void Screen::SetSafeArea(Rect area) { St().safeArea = area; }
// Each side falls back on its own: a system size of 1920 by 0 gives 1920 and the screen's height.
int Screen::systemWidth() { return St().systemWidth > 0 ? St().systemWidth : St().width; }
int Screen::systemHeight() { return St().systemHeight > 0 ? St().systemHeight : St().height; }
void Screen::SetSystemSize(int w, int h) {
    St().systemWidth = w;
    St().systemHeight = h;
}

}  // namespace engine
