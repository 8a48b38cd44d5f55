#pragma once
// Shared with script assemblies: standard library only, nothing to link.
#include <any>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine::script {

using Value = std::any;
using Args = std::vector<Value>;

class Object;
/// A method body; `self` is null for a static method.
using Method = std::function<Value(Object* self, Args& args)>;

/// Raised to a script when a host call gets a missing object.
class NullReferenceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// Raised to a script that asks the host for something this host has no counterpart of.
class NotSupportedError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct MethodDef {
    std::string name;
    int paramCount = 0;
    bool isStatic = false;
    Method body;
};

/// A class: its methods, its parameterless constructor and its static state.
struct Type {
    std::string ns;
    std::string name;
    /// Full name of a script class, or the name of a host type; empty for none.
    std::string baseName;
    bool isAbstract = false;
    std::vector<std::string> interfaces;
    std::vector<MethodDef> methods;
    Method ctor;
    /// Public static fields by name; a declared field holds an empty value at first.
    std::map<std::string, Value> staticFields;

    std::string FullName() const { return ns.empty() ? name : ns + "." + name; }
    Type& Static(std::string method, int paramCount, Method body) {
        methods.push_back({std::move(method), paramCount, true, std::move(body)});
        return *this;
    }
    Type& Member(std::string method, int paramCount, Method body) {
        methods.push_back({std::move(method), paramCount, false, std::move(body)});
        return *this;
    }
    const MethodDef* Own(const std::string& method, int paramCount, bool isStatic) const {
        for (const auto& m : methods)
            if (m.name == method && m.isStatic == isStatic && (paramCount < 0 || m.paramCount == paramCount)) return &m;
        return nullptr;
    }
};

/// An object of a script class. The host object standing for it (its adapter) is not
/// owned here; `baseCall` runs a member of that host object, so an override can call
/// its base.
class Object : public std::enable_shared_from_this<Object> {
public:
    const Type* type = nullptr;
    std::map<std::string, Value> fields;
    void* host = nullptr;
    std::function<Value(const std::string& member, Args& args)> baseCall;

    Value CallBase(const std::string& member, Args args = {}) {
        return baseCall ? baseCall(member, args) : Value{};
    }
};

/// A script method handed to a host operation as a callback, under one of the callback
/// signatures the host registered ("Action<MsgArgs>"). An instance method holds its
/// object weakly, so a callback of an object that is gone does nothing.
struct Function {
    std::string signature;
    std::string method;
    int paramCount = 0;
    std::weak_ptr<Object> target;
    /// The class of a static method; null for an instance method.
    const Type* type = nullptr;
};

/// What the host offers a script: its bindings, binders and redirections by name.
class IHost {
public:
    virtual ~IHost() = default;
    /// Throws `NullReferenceError` where a host call needs an object it did not get.
    virtual Value Call(const std::string& name, Args& args) = 0;
};

/// The classes one assembly defines, in definition order.
struct Assembly {
    IHost* host = nullptr;
    std::vector<std::shared_ptr<Type>> types;

    Type& Add(std::string ns, std::string name, std::string baseName = {}) {
        auto t = std::make_shared<Type>();
        t->ns = std::move(ns);
        t->name = std::move(name);
        t->baseName = std::move(baseName);
        types.push_back(t);
        return *t;
    }
};

/// Every assembly exports this function by this name; the host calls it once after loading.
using EntryFunction = void (*)(Assembly&);
inline constexpr const char* EntrySymbol = "hd_script_assembly";

template <class T>
T ValueAs(const Value& v, T fallback = T{}) {
    if (const T* p = std::any_cast<T>(&v)) return *p;
    return fallback;
}

}  // namespace engine::script
