#include "resources/script/HotfixEntry.h"

#include <fmt/format.h>

#include "engine/assets/AudioClip.h"
#include "engine/script/TypeRegistry.h"
#include "engine/ui/ControlSoundDefaults.h"
#include "framework/AudioManager.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "resources/script/InterpreterScriptCall.h"

namespace LHotfixProject {

void HotfixEntry::PreStart() { Log::Info(">>>>执行预加载或初始化", LogColor::yellow); }

void HotfixEntry::Start() {
    using engine::ControlSoundDefaults;
    ControlSoundDefaults::DefaultVolume = 100;
    ControlSoundDefaults::DefaultAudioClipPath = "button";
    ControlSoundDefaults::GetAudioClicp = [](const std::string& path) {
        return RsLoadManager::Instance().Load<engine::AudioClip>(std::string(AudioManager::AudioFolder) + path);
    };
    ControlSoundDefaults::PlayAudio = [](engine::AudioClip* clip, int volume) {
        AudioManager::Instance()->PlaySoloSE(clip, volume);
    };
    const bool compiled =
        NuvoFramework::FrameworkConfig::Instance().scriptEnvironment == NuvoFramework::RunEnvironment::Compiled;
    Log::Info(fmt::format(fmt::runtime("《《《 --- {0} version v1.0.0 --- 》》》"), compiled ? "Compiled" : "HotFix"),
              LogColor::yellow);
}

void HotfixEntry::Regist() {
    static const bool done = [] {
        auto& type = engine::TypeRegistry::Register(InterpreterScriptCall::HOTFIX_NAMESPACE,
                                                    InterpreterScriptCall::HOTFIX_CLASS);
        type.Static(InterpreterScriptCall::HOTFIX_PRE_FUNCNAME, 0, [](auto*, auto&) -> engine::script::Value {
            PreStart();
            return {};
        });
        type.Static(InterpreterScriptCall::HOTFIX_FUNCNAME, 0, [](auto*, auto&) -> engine::script::Value {
            Start();
            return {};
        });
        return true;
    }();
    (void)done;
}

}  // namespace LHotfixProject
