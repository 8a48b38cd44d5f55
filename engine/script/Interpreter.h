#pragma once
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/script/ScriptType.h"

namespace engine::script {

using HostFunction = std::function<Value(Args&)>;

/// A loaded class as the interpreter reports it: a host base that has an adapter is
/// reported as that adapter.
struct TypeInfo {
    const Type* type = nullptr;
    std::string fullName;
    std::string baseName;
    bool isAbstract = false;
};

class Interpreter;

/// How script classes extend one host type: the factory makes the host object that
/// stands for one script object and returns it as the host sees it.
struct AdapterDescriptor {
    std::string hostType;
    std::string adapterType;
    std::function<Value(std::shared_ptr<Interpreter>, std::shared_ptr<Object>)> create;
    /// Further host types the same adapter stands for.
    std::vector<std::string> alsoFor = {};
};

/// The script environment: loaded classes, their static calls and objects, and what the
/// host registered for them (adapters, binders, signatures, redirections, bindings).
/// Registrations are kept in order; script code reaches the host through `Call`.
class Interpreter : public IHost, public std::enable_shared_from_this<Interpreter> {
public:
    ~Interpreter() override = default;

    /// One assembly from its bytes, without debug symbols; false with `LastError` set.
    virtual bool LoadAssembly(const std::vector<std::uint8_t>& bytes) = 0;
    const std::string& LastError() const { return lastError_; }

    virtual const Type* FindType(const std::string& fullName) const;
    /// Every loaded class in load order.
    virtual std::vector<TypeInfo> Types() const;
    /// Runs a public static method; nothing when the class or the method is missing.
    virtual std::optional<Value> InvokeStatic(const std::string& typeName, const std::string& method, Args args);
    /// An object of the class with its constructor not yet run; null for an unknown class.
    virtual std::shared_ptr<Object> CreateUninitialized(const std::string& typeName);
    virtual void RunConstructor(Object& obj);
    /// A constructed object; the host object of its adapter when the class extends an
    /// adapted host type, else the script object itself (`std::shared_ptr<Object>`).
    virtual Value CreateInstance(const std::string& typeName);

    /// The method of that name and parameter count on the class or its script bases.
    const MethodDef* FindMethod(const Type* type, const std::string& name, int paramCount) const;
    /// The class's own text conversion ("ToString"), else its full name.
    std::string ToText(Object& obj);
    /// Name of the base as reported (an adapted host type gives its adapter's name).
    std::string ReportedBase(const Type& type) const;
    /// The host type at the root of the class's script bases; empty for none.
    std::string HostBase(const Type& type) const;

    Value Call(const std::string& name, Args& args) override;

    void RegisterAdapter(AdapterDescriptor adapter);
    void RegisterBinder(const std::string& name, std::map<std::string, HostFunction> operations);
    /// A signature registered twice counts once.
    void RegisterSignature(const std::string& signature);
    void RegisterConverter(const std::string& name);
    void RegisterRedirection(const std::string& name, HostFunction fn);
    void RegisterBinding(const std::string& name, HostFunction fn);
    /// "kind:name" of every registration in order.
    const std::vector<std::string>& Registrations() const { return registrations_; }
    const std::set<std::string>& Signatures() const { return signatures_; }
    const AdapterDescriptor* AdapterFor(const std::string& hostType) const;

    void SetMainThread(std::thread::id id) { mainThread_ = id; }
    std::optional<std::thread::id> MainThread() const { return mainThread_; }

protected:
    /// Takes the classes of a loaded assembly.
    void Adopt(Assembly& assembly);
    std::string lastError_;

private:
    std::vector<std::shared_ptr<Type>> types_;
    std::map<std::string, std::shared_ptr<Type>> byName_;
    std::vector<AdapterDescriptor> adapters_;
    std::map<std::string, HostFunction> hostFunctions_;
    std::set<std::string> signatures_;
    std::vector<std::string> registrations_;
    std::optional<std::thread::id> mainThread_;
};

}  // namespace engine::script
