/*
 * Turns a strength into its stored pattern, logs it and hands it to the Java plug-in, holding the
 * plug-in object just for the call.
 */
#include "framework/VibrateManager.h"

#include "framework/Log.h"

namespace {

const char* NameOf(VibrateState s) {
    switch (s) {
        case VibrateState::Softly: return "Softly";
        case VibrateState::Interval: return "Interval";
        case VibrateState::Acute: return "Acute";
    }
    // A value outside the enum is logged as its number and sends no vibration.
    return nullptr;
}

}  // namespace

void VibrateManager::Shake(VibrateState state) {
    const char* name = NameOf(state);
    Log::Info(std::string("[设置]->震动 ") + (name ? name : std::to_string(static_cast<int>(state))), LogColor::green);
    switch (state) {
        case VibrateState::Softly: Shake(_softly, -1); break;
        case VibrateState::Interval: Shake(_interval, -1); break;
        case VibrateState::Acute: Shake(_acute, -1); break;
    }
}

void VibrateManager::Shake(const std::vector<std::int64_t>& pattern, int repeat) {
    Log::Info("[设置]->震动 ", LogColor::green);
    // Releases the object on every way out, including an exception from the plug-in.
    struct Release {
        VibrateManager& self;
        ~Release() { self.DisposeJavaObject(); }
    } release{*this};
    {
        engine::JavaClass plugin(PluginClass);
        _shakeObject = plugin.CallStatic<engine::JavaObject>("GetInstans");
    }
    _shakeObject.Call("EngineCallShake", pattern, repeat);
}

HD_SINGLETON_INSTANTIATE(VibrateManager);
