#include "engine/script/Interpreter.h"

#include <algorithm>

namespace engine::script {

const Type* Interpreter::FindType(const std::string& fullName) const {
    auto it = byName_.find(fullName);
    return it == byName_.end() ? nullptr : it->second.get();
}

std::vector<TypeInfo> Interpreter::Types() const {
    std::vector<TypeInfo> out;
    for (const auto& t : types_) out.push_back({t.get(), t->FullName(), ReportedBase(*t), t->isAbstract});
    return out;
}

std::optional<Value> Interpreter::InvokeStatic(const std::string& typeName, const std::string& method, Args args) {
    const Type* type = FindType(typeName);
    if (!type) return std::nullopt;
    const MethodDef* m = type->Own(method, static_cast<int>(args.size()), true);
    if (!m || !m->body) return std::nullopt;
    return m->body(nullptr, args);
}

std::shared_ptr<Object> Interpreter::CreateUninitialized(const std::string& typeName) {
    const Type* type = FindType(typeName);
    if (!type) return nullptr;
    auto obj = std::make_shared<Object>();
    obj->type = type;
    return obj;
}

void Interpreter::RunConstructor(Object& obj) {
    // Base constructors first, as the language runs them.
    std::vector<const Type*> chain;
    for (const Type* t = obj.type; t; t = FindType(t->baseName)) chain.insert(chain.begin(), t);
    Args none;
    for (const Type* t : chain)
        if (t->ctor) t->ctor(&obj, none);
}

Value Interpreter::CreateInstance(const std::string& typeName) {
    auto obj = CreateUninitialized(typeName);
    if (!obj) return {};
    RunConstructor(*obj);
    if (const AdapterDescriptor* a = AdapterFor(HostBase(*obj->type))) return a->create(shared_from_this(), obj);
    return obj;
}

const MethodDef* Interpreter::FindMethod(const Type* type, const std::string& name, int paramCount) const {
    for (const Type* t = type; t; t = FindType(t->baseName))
        if (const MethodDef* m = t->Own(name, paramCount, false)) return m;
    return nullptr;
}

std::string Interpreter::ToText(Object& obj) {
    if (const MethodDef* m = FindMethod(obj.type, "ToString", 0)) {
        Args none;
        Value v = m->body(&obj, none);
        if (const auto* s = std::any_cast<std::string>(&v)) return *s;
    }
    return obj.type ? obj.type->FullName() : std::string{};
}

std::string Interpreter::ReportedBase(const Type& type) const {
    if (type.baseName.empty() || FindType(type.baseName)) return type.baseName;
    const AdapterDescriptor* a = AdapterFor(type.baseName);
    return a ? a->adapterType : type.baseName;
}

std::string Interpreter::HostBase(const Type& type) const {
    const Type* t = &type;
    while (const Type* next = FindType(t->baseName)) t = next;
    return t->baseName;
}

Value Interpreter::Call(const std::string& name, Args& args) {
    auto it = hostFunctions_.find(name);
    if (it == hostFunctions_.end()) return {};
    return it->second(args);
}

void Interpreter::RegisterAdapter(AdapterDescriptor adapter) {
    registrations_.push_back("adapter:" + adapter.adapterType);
    adapters_.push_back(std::move(adapter));
}

void Interpreter::RegisterBinder(const std::string& name, std::map<std::string, HostFunction> operations) {
    registrations_.push_back("binder:" + name);
    for (auto& [op, fn] : operations) hostFunctions_[op] = std::move(fn);
}

void Interpreter::RegisterSignature(const std::string& signature) {
    if (signatures_.insert(signature).second) registrations_.push_back("signature:" + signature);
}

void Interpreter::RegisterConverter(const std::string& name) { registrations_.push_back("converter:" + name); }

void Interpreter::RegisterRedirection(const std::string& name, HostFunction fn) {
    registrations_.push_back("redirection:" + name);
    hostFunctions_[name] = std::move(fn);
}

void Interpreter::RegisterBinding(const std::string& name, HostFunction fn) {
    registrations_.push_back("binding:" + name);
    hostFunctions_[name] = std::move(fn);
}

const AdapterDescriptor* Interpreter::AdapterFor(const std::string& hostType) const {
    for (const auto& a : adapters_)
        if (a.hostType == hostType || std::find(a.alsoFor.begin(), a.alsoFor.end(), hostType) != a.alsoFor.end())
            return &a;
    return nullptr;
}

void Interpreter::Adopt(Assembly& assembly) {
    for (auto& t : assembly.types) {
        auto& slot = byName_[t->FullName()];
        if (slot)
            std::replace(types_.begin(), types_.end(), slot, t);
        else
            types_.push_back(t);
        slot = t;
    }
}

}  // namespace engine::script
