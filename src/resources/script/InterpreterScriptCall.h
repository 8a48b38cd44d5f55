#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/platform/File.h"
#include "engine/script/Interpreter.h"
#include "resources/script/IScriptCall.h"
#include "resources/script/ScriptEnvironmentEntries.h"

namespace NuvoFramework::UI::Base {
class IBaseUI;
}

/// The interpreted environment: the script assembly read from the data files and run
/// by a new interpreter at every `Load`. When the assembly cannot be read, verified or
/// loaded, the compiled entries stand in, so start-up never waits for ever.
class InterpreterScriptCall : public IScriptCall, public ScriptEnvironmentEntries<InterpreterScriptCall> {
public:
    static constexpr const char* DLL_NAME = "ScriptHot/LHotfixProject.dll";
    static constexpr const char* HOTFIX_NAMESPACE = "LHotfixProject";
    static constexpr const char* HOTFIX_CLASS = "HotfixEntry";
    static constexpr const char* HOTFIX_PRE_FUNCNAME = "PreStart";
    static constexpr const char* HOTFIX_FUNCNAME = "Start";

    /// The interpreter of the last `Load`; null before the first.
    static std::shared_ptr<engine::script::Interpreter>& Domain();
    /// Makes each new interpreter; tests put a fake here.
    static std::function<std::shared_ptr<engine::script::Interpreter>()> CreateInterpreter;

    engine::Routine Load() override;
    void PreStartRun() override;
    void StartRun() override;

    /// A new screen of the script class, or null when the assembly has no such class. The
    /// screen types belong to the UI layer above, whose adapter makes the objects.
    static std::shared_ptr<NuvoFramework::UI::Base::IBaseUI> GetUITypeByThis(const std::string& className);
    /// The host types script classes may extend.
    static void RegisterAdaptor(engine::script::Interpreter& domain);
    /// Adapters of host types defined above this layer (the screen base); they are
    /// registered first, before the bridge's own. A second one for the same host type is ignored.
    static void AddUpperAdaptor(engine::script::AdapterDescriptor descriptor);
    /// The loaded interpreter, or the compiled classes while no assembly is loaded.
    static engine::script::Interpreter& Environment();

private:
    static engine::Routine ReadAssembly(std::shared_ptr<engine::Bytes> out);
    static void Register(engine::script::Interpreter& domain);
    static void RegisterScreens(engine::script::Interpreter& domain);

    bool _isPreInit = false;
};
