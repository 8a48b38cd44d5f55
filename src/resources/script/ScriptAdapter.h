#pragma once
#include <memory>
#include <string>

#include "engine/script/Interpreter.h"
#include "resources/script/AdapterMember.h"

/// What every adapter object holds: the interpreter and the script object it stands
/// for. The object's base calls come back here by member name.
class ScriptAdapter {
public:
    ScriptAdapter() = default;
    ScriptAdapter(std::shared_ptr<engine::script::Interpreter> domain, std::shared_ptr<engine::script::Object> obj);
    virtual ~ScriptAdapter();
    ScriptAdapter(const ScriptAdapter&) = delete;
    ScriptAdapter& operator=(const ScriptAdapter&) = delete;

    engine::script::Object* ScriptInstance() const { return instance_.get(); }
    std::shared_ptr<engine::script::Object> SharedInstance() const { return instance_; }
    engine::script::Interpreter* Domain() const { return domain_.get(); }

    /// The script's own text conversion, else the class's full name. A guarded
    /// conversion asked for while one runs on this object gives the full name.
    std::string ToText(bool guarded = false);

protected:
    void Link(std::shared_ptr<engine::script::Interpreter> domain, std::shared_ptr<engine::script::Object> obj);
    /// Runs a host member by name for a base call; the member's own guard picks the default.
    virtual engine::script::Value InvokeHost(const std::string& member, engine::script::Args& args) { return {}; }
    /// The script's override of a host member; nothing (the caller runs the host
    /// default) when no script object is linked or the class has no override.
    std::optional<engine::script::Value> Try(AdapterMember& member, engine::script::Args args = {});
    /// A member without a host body: the script's method, else the empty value.
    engine::script::Value Always(AdapterMember& member, engine::script::Args args = {});

private:
    std::shared_ptr<engine::script::Interpreter> domain_;
    std::shared_ptr<engine::script::Object> instance_;
    bool inToText_ = false;
};
