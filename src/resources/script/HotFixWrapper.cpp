#include "resources/script/HotFixWrapper.h"

#include <nlohmann/json.hpp>

#include "engine/assets/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TypeName.h"
#include "resources/DocumentAccessor.h"
#include "resources/script/ComponentAdapter.h"
#include "resources/script/ScriptJson.h"

using engine::script::Args;
using engine::script::Interpreter;
using engine::script::Value;
using engine::script::ValueAs;

namespace {

engine::SceneObject* TargetOf(const Args& args) {
    auto* obj = args.empty() ? nullptr : ValueAs<engine::SceneObject*>(args[0]);
    if (!obj) throw engine::script::NullReferenceError("GameObject is null");
    return obj;
}

std::string TypeArg(const Args& args) { return args.size() > 1 ? ValueAs<std::string>(args[1]) : std::string{}; }

Value ToObject(Interpreter& domain, Args& args) {
    if (args.size() < 3) return {};
    const auto path = ValueAs<std::string>(args[0]);
    const bool persistent = ValueAs<bool>(args[1]);
    const auto typeName = ValueAs<std::string>(args[2]);
    NuvoFramework::NuvoTool::DocumentAccessor::JsonType convert = [&](const nlohmann::json& j) -> std::any {
        auto obj = ScriptJson::Read(domain, typeName, j);
        if (!obj) return j;
        return obj;
    };
    return NuvoFramework::NuvoTool::DocumentAccessor::ToObject(path, persistent, convert);
}

Value AddComponent(Interpreter& domain, Args& args) {
    engine::SceneObject* target = TargetOf(args);
    const std::string typeName = TypeArg(args);
    auto obj = domain.CreateUninitialized(typeName);
    if (!obj) return static_cast<engine::Component*>(engine::ComponentRegistry::Add(*target, typeName));
    auto* adapter = target->AddComponent<ComponentAdapter>();
    adapter->Attach(domain.shared_from_this(), obj);
    adapter->Awake();
    return obj;
}

Value GetComponent(Interpreter& domain, Args& args) {
    engine::SceneObject* target = TargetOf(args);
    const std::string typeName = TypeArg(args);
    if (const auto* type = domain.FindType(typeName)) {
        for (auto* adapter : target->GetComponents<ComponentAdapter>())
            if (adapter->ScriptInstance() && adapter->ScriptInstance()->type == type) return adapter->SharedInstance();
        return std::shared_ptr<engine::script::Object>{};
    }
    for (const auto& c : target->components()) {
        const engine::Component& ref = *c;
        if (c->IsAlive() && engine::SimpleTypeName(typeid(ref)) == typeName) return c.get();
    }
    return static_cast<engine::Component*>(nullptr);
}

}  // namespace

void HotFixWrapper::Register(Interpreter& domain) {
    auto bind = [&domain](Value (*fn)(Interpreter&, Args&)) {
        return [d = &domain, fn](Args& args) { return fn(*d, args); };
    };
    domain.RegisterRedirection("DocumentAccessor.ToObject", bind(ToObject));
    domain.RegisterRedirection("GameObject.AddComponent", bind(AddComponent));
    domain.RegisterRedirection("GameObject.GetComponent", bind(GetComponent));
}
