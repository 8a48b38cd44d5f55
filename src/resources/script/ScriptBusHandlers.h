#pragma once
#include <optional>
#include <string>
#include <variant>

#include "engine/script/ScriptType.h"
#include "framework/MsgManager.h"

/// The bus handlers made for script callbacks, by message id and script method, so that
/// a script can take back what it registered. Dropped with the engine.
class ScriptBusHandlers {
public:
    /// A message id as a script gives it: a number, or the text of a framework event.
    using MsgId = std::variant<int, std::string>;

    /// The id in argument `i`: a number or a text; none for anything else.
    static std::optional<MsgId> IdOf(const engine::script::Args& args, std::size_t i);
    /// A new handler for `fn` under `id`, remembered for `Take`.
    static MsgManager::Handler Add(const MsgId& id, const engine::script::Function& fn, std::function<void(MsgArgs*)> run);
    /// The last handler made for `fn` under `id`, forgotten here; none when there is none.
    static std::optional<MsgManager::Handler> Take(const MsgId& id, const engine::script::Function& fn);
};
