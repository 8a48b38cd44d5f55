#include "resources/script/ScriptBusHandlers.h"

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/Engine.h"

namespace {

// The object (or the class, for a static method) and the method name identify a handler.
using Key = std::tuple<ScriptBusHandlers::MsgId, const void*, std::string>;

std::map<Key, std::vector<MsgManager::Handler>>& Handlers() {
    static std::map<Key, std::vector<MsgManager::Handler>> handlers;
    static const bool hooked = (engine::AddResetHook([] { handlers.clear(); }), true);
    (void)hooked;
    return handlers;
}

Key KeyOf(const ScriptBusHandlers::MsgId& id, const engine::script::Function& fn) {
    const void* owner = fn.type ? static_cast<const void*>(fn.type) : fn.target.lock().get();
    return {id, owner, fn.method};
}

}  // namespace

std::optional<ScriptBusHandlers::MsgId> ScriptBusHandlers::IdOf(const engine::script::Args& args, std::size_t i) {
    if (i >= args.size()) return std::nullopt;
    if (const int* n = std::any_cast<int>(&args[i])) return MsgId(*n);
    if (const std::string* text = std::any_cast<std::string>(&args[i])) return MsgId(*text);
    return std::nullopt;
}

MsgManager::Handler ScriptBusHandlers::Add(const MsgId& id, const engine::script::Function& fn,
                                           std::function<void(MsgArgs*)> run) {
    MsgManager::Handler handler = MsgManager::MsgDelegate::Make(std::move(run));
    Handlers()[KeyOf(id, fn)].push_back(handler);
    return handler;
}

std::optional<MsgManager::Handler> ScriptBusHandlers::Take(const MsgId& id, const engine::script::Function& fn) {
    auto& all = Handlers();
    auto it = all.find(KeyOf(id, fn));
    if (it == all.end() || it->second.empty()) return std::nullopt;
    MsgManager::Handler handler = it->second.back();
    it->second.pop_back();
    if (it->second.empty()) all.erase(it);
    return handler;
}
