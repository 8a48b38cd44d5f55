/*
 * Ties a host object to its script object in both directions and routes calls between them. The
 * adapter shares ownership of the script object, which points back without owning, so the pair
 * forms no cycle.
 */
#include "resources/script/ScriptAdapter.h"

ScriptAdapter::ScriptAdapter(std::shared_ptr<engine::script::Interpreter> domain,
                             std::shared_ptr<engine::script::Object> obj) {
    Link(std::move(domain), std::move(obj));
}

ScriptAdapter::~ScriptAdapter() {
    // The object may have been linked to another adapter since; only a link that is still ours is
    // cut. `baseCall` holds a bare `this` and must not outlive it.
    if (instance_ && instance_->host == this) {
        instance_->host = nullptr;
        instance_->baseCall = nullptr;
    }
}

void ScriptAdapter::Link(std::shared_ptr<engine::script::Interpreter> domain,
                         std::shared_ptr<engine::script::Object> obj) {
    domain_ = std::move(domain);
    instance_ = std::move(obj);
    // Without an object the adapter stays unlinked, and `Try` and `Always` return early.
    if (!instance_) return;
    instance_->host = this;
    instance_->baseCall = [this](const std::string& member, engine::script::Args& args) {
        return InvokeHost(member, args);
    };
}

std::string ScriptAdapter::ToText(bool guarded) {
    if (!instance_) return {};
    const std::string fullName = instance_->type ? instance_->type->FullName() : std::string{};
    // `inToText_` is set only around the interpreter's conversion, so a guarded call that finds it
    // set is a nested one.
    if (!domain_ || (guarded && inToText_)) return fullName;
    inToText_ = true;
    std::string text = domain_->ToText(*instance_);
    inToText_ = false;
    return text;
}

std::optional<engine::script::Value> ScriptAdapter::Try(AdapterMember& member, engine::script::Args args) {
    if (!instance_) return std::nullopt;
    return member.Override(*domain_, *instance_, std::move(args));
}

engine::script::Value ScriptAdapter::Always(AdapterMember& member, engine::script::Args args) {
    if (!instance_) return {};
    return member.Always(*domain_, *instance_, std::move(args));
}
