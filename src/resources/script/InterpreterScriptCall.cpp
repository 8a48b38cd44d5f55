#include "resources/script/InterpreterScriptCall.h"

#include <vector>

#include "engine/core/Engine.h"
#include "engine/script/NativeInterpreter.h"
#include "framework/FirstLoadHelp.h"
#include "framework/FrameworkConfig.h"
#include "framework/Log.h"
#include "framework/ProjectStreamConfig.h"
#include "resources/HotFixFiles.h"
#include "resources/script/CallbackSignatures.h"
#include "resources/script/Common_AdapterRegister.h"
#include "resources/script/ComponentAdapter.h"
#include "resources/script/DebugAdapter.h"
#include "resources/script/GamePlay_AdapterRegister.h"
#include "resources/script/RoutineAdapter.h"
#include "resources/script/CompiledScriptCall.h"
#include "resources/script/ExtendSpawnPool.h"
#include "resources/script/HotFixWrapper.h"
#include "resources/script/ScriptAssemblyCheck.h"
#include "resources/script/ScriptBindings.h"
#include "resources/script/ScriptEnvironmentCalls.h"
#include "resources/script/ScriptTypeQueries.h"
#include "resources/script/ValueTypeBinders.h"

using engine::script::Interpreter;

namespace {

std::shared_ptr<Interpreter> NewNativeInterpreter() { return std::make_shared<engine::script::NativeInterpreter>(); }

/// Whether `Domain()` holds a loaded assembly.
bool g_loaded = false;

std::vector<engine::script::AdapterDescriptor>& UpperAdaptors() {
    static std::vector<engine::script::AdapterDescriptor> list;
    return list;
}

}  // namespace

std::shared_ptr<Interpreter>& InterpreterScriptCall::Domain() {
    static std::shared_ptr<Interpreter> domain;
    return domain;
}
std::function<std::shared_ptr<Interpreter>()> InterpreterScriptCall::CreateInterpreter = NewNativeInterpreter;

static const bool g_resetHook = (engine::AddResetHook([] {
                                     InterpreterScriptCall::Domain().reset();
                                     InterpreterScriptCall::CreateInterpreter = NewNativeInterpreter;
                                     g_loaded = false;
                                 }),
                                 true);

Interpreter& InterpreterScriptCall::Environment() {
    if (Domain() && g_loaded) return *Domain();
    return CompiledScriptCall::Environment();
}

engine::Routine InterpreterScriptCall::ReadAssembly(std::shared_ptr<engine::Bytes> out) {
    const auto& config = NuvoFramework::FrameworkConfig::Instance();
    if (config.UsePersistantPath) {
        auto read = std::make_shared<std::optional<engine::Bytes>>();
        // The handlers are locals: temporaries inside an awaited call are not safe with every compiler.
        std::function<void(const engine::Bytes&)> onRead = [read](const engine::Bytes& b) { *read = b; };
        std::function<void()> onMissing = [] {};
        engine::Routine reading =
            FirstLoadHelp::ILoadFileData(FirstLoadHelp::GetPersistentDataPath(DLL_NAME), onRead, onMissing);
        co_await reading;
        const auto versionText =
            FirstLoadHelp::LoadFileDataStr(FirstLoadHelp::GetPersistentDataPath(ScriptAssemblyCheck::CONFIG_VERSION));
        if (*read && ScriptAssemblyCheck::Verify(**read, versionText)) {
            *out = std::move(**read);
            co_return;
        }
        Log::Error(*read ? "脚本程序集校验失败，改用包内程序集: " + std::string(DLL_NAME)
                        : "脚本程序集读取失败，改用包内程序集: " + std::string(DLL_NAME),
                   LogColor::red);
    }
    auto fetched = std::make_shared<HotFixFiles::Fetched>();
    co_await HotFixFiles::Fetch(FirstLoadHelp::GetStreamAssetPath(DLL_NAME), fetched);
    if (!fetched->ok) co_return;
    if (config.UseRemotePersistantPath) {
        // The packaged address is the remote server here: its code is checked like a download.
        auto version = std::make_shared<HotFixFiles::Fetched>();
        co_await HotFixFiles::Fetch(FirstLoadHelp::GetStreamAssetPath(ScriptAssemblyCheck::CONFIG_VERSION), version);
        if (!ScriptAssemblyCheck::Verify(fetched->bytes,
                                         version->ok ? std::optional<std::string>(version->text) : std::nullopt)) {
            Log::Error("脚本程序集校验失败: " + std::string(DLL_NAME), LogColor::red);
            co_return;
        }
    }
    *out = std::move(fetched->bytes);
}

engine::Routine InterpreterScriptCall::Load() {
    g_loaded = false;
    Domain() = CreateInterpreter();
    auto bytes = std::make_shared<engine::Bytes>();
    co_await ReadAssembly(bytes);
    if (bytes->empty()) {
        Log::Error("脚本程序集无法读取，改用编译环境的入口: " + std::string(DLL_NAME), LogColor::red);
        co_return;
    }
    if (!Domain()->LoadAssembly(*bytes)) {
        Log::Error("脚本程序集无法加载，改用编译环境的入口: " + Domain()->LastError(), LogColor::red);
        co_return;
    }
    g_loaded = true;
    Register(*Domain());
    // No remote debugging service here: the interpreter only learns its main thread.
    if (ProjectStreamConfig::projectStreamData().showLog) Domain()->SetMainThread(std::this_thread::get_id());
    RegisterScreens(*Domain());
}

void InterpreterScriptCall::Register(Interpreter& domain) {
    RegisterAdaptor(domain);
    ValueTypeBinders::Register(domain);
    CallbackSignatures::Register(domain);
    HotFixWrapper::Register(domain);
    ScriptBindings::Register(domain);
}

void InterpreterScriptCall::RegisterScreens(Interpreter& domain) {
    for (const auto& info : domain.Types()) {
        if (info.isAbstract || info.baseName.empty()) continue;
        const std::string baseOfBase = ScriptTypeQueries::BaseOf(domain, info.baseName);
        if (!ScriptTypeQueries::Implements(domain, baseOfBase, "IBaseUI")) continue;
        Log::Info(info.type->name, LogColor::green);
        if (info.type->Own("RegistSystem", 1, true))
            domain.InvokeStatic(info.fullName, "RegistSystem", {info.type->ns + "." + info.type->name});
    }
}

void InterpreterScriptCall::PreStartRun() {
    if (ExtendSpawnPool* pool = ExtendSpawnPool::FindInScene()) pool->LoadSpawnConfig(true);
    ScriptEnvironmentCalls::RunEntry(Environment(), HOTFIX_PRE_FUNCNAME);
    _isPreInit = true;
}

void InterpreterScriptCall::StartRun() {
    if (!_isPreInit) PreStartRun();
    ScriptEnvironmentCalls::RunEntry(Environment(), HOTFIX_FUNCNAME);
}

std::shared_ptr<NuvoFramework::UI::Base::IBaseUI> InterpreterScriptCall::GetUITypeByThis(const std::string& className) {
    if (!Domain() || !g_loaded) return nullptr;
    const auto* type = Domain()->FindType(className);
    if (!type) return nullptr;
    const std::string base = Domain()->ReportedBase(*type);
    Log::Info("Get UI From Hotfix..." + ScriptTypeQueries::BaseOf(*Domain(), base) + "   " + type->FullName() + "   ",
              LogColor::green);
    auto made = Domain()->CreateInstance(className);
    if (auto* ui = std::any_cast<std::shared_ptr<NuvoFramework::UI::Base::IBaseUI>>(&made)) return *ui;
    return nullptr;
}

void InterpreterScriptCall::RegisterAdaptor(Interpreter& domain) {
    ScriptTypeQueries::RegistHostTypes();
    for (const auto& upper : UpperAdaptors()) domain.RegisterAdapter(upper);
    domain.RegisterAdapter(DebugAdapter::Descriptor());
    domain.RegisterAdapter(RoutineAdapter::Descriptor());
    domain.RegisterAdapter(ComponentAdapter::Descriptor());
    Common_AdapterRegister::RegisterAdaptor(domain);
    GamePlay_AdapterRegister::RegisterAdaptor(domain);
}

void InterpreterScriptCall::AddUpperAdaptor(engine::script::AdapterDescriptor descriptor) {
    auto& list = UpperAdaptors();
    for (const auto& d : list)
        if (d.hostType == descriptor.hostType) return;
    list.push_back(std::move(descriptor));
}
