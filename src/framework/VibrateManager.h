#pragma once
#include <cstdint>
#include <vector>

#include "engine/platform/Java.h"
#include "framework/Singleton.h"

enum class VibrateState { Softly = 0, Interval = 1, Acute = 2 };

/// Vibrates the phone through the vibration plug-in, in three strengths. Whether
/// vibration is on is the caller's decision.
class VibrateManager : public NuvoFramework::Singleton::Singleton<VibrateManager> {
public:
    static constexpr const char* PluginClass = "com.pirelo.newshake.MainShake";

    void Install() {}
    void Uninstall() {}

    void Shake(VibrateState state);
    /// `pattern` in the Android vibrator's form (wait, then vibrate, in ms); -1 repeats never.
    /// A plug-in failure reaches the caller once the references are released.
    void Shake(const std::vector<std::int64_t>& pattern, int repeat);

private:
    void DisposeJavaObject() { _shakeObject.Dispose(); }

    const std::vector<std::int64_t> _softly{0, 10};
    const std::vector<std::int64_t> _interval{0, 100};
    const std::vector<std::int64_t> _acute{0, 300};
    engine::JavaObject _shakeObject;
};

HD_SINGLETON_EXTERN(VibrateManager);
