/*
 * Forwards the asset calls to static methods of one Java helper class and the device calls to the
 * engine's application object. The three asset methods share one template and differ only in the
 * Java method name and the return type.
 */
#include "framework/NuvoFrameworkAndroidPlugin.h"

#include "engine/platform/Java.h"
#include "engine/platform/Application.h"
#include "framework/GameException.h"

namespace {

// `R` selects the type the Java result is returned as; callers must name it, since no argument
// lets the compiler deduce it.
template <class R>
R CallHelper(const char* method, const std::string& path) {
    engine::JavaClass helper(NuvoFrameworkAndroidPlugin::HelperClass);
    return helper.CallStatic<R>(method, path);
}

}  // namespace

bool NuvoFrameworkAndroidPlugin::IsAssetExists(const std::string& path) { return CallHelper<bool>("isAssetExists", path); }

std::string NuvoFrameworkAndroidPlugin::GetAssetString(const std::string& path) {
    return CallHelper<std::string>("getAssetString", path);
}

std::vector<std::uint8_t> NuvoFrameworkAndroidPlugin::GetAssetBytes(const std::string& path) {
    return CallHelper<std::vector<std::uint8_t>>("getAssetBytes", path);
}

std::string NuvoFrameworkAndroidPlugin::GetSpecielDevicesID() { return engine::Application::deviceUniqueIdentifier(); }

void NuvoFrameworkAndroidPlugin::QuitGame() { engine::Application::Quit(); }

void NuvoFrameworkAndroidPlugin::ErrorNotSupport() {
    throw GameException("Error on Android Plugin. Check if NuvoFramework.Helper.jar file exist in your Plugins/Android/libs?");
}
