#pragma once
#include <optional>

#include "engine/script/ScriptType.h"
#include "framework/MsgManager.h"

/// The bus handlers made for script callbacks, by message id and script method, so that
/// a script can take back what it registered. Dropped with the engine.
class ScriptBusHandlers {
public:
    /// A new handler for `fn` under `id`, remembered for `Take`.
    static MsgManager::Handler Add(int id, const engine::script::Function& fn, std::function<void(MsgArgs*)> run);
    /// The last handler made for `fn` under `id`, forgotten here; none when there is none.
    static std::optional<MsgManager::Handler> Take(int id, const engine::script::Function& fn);
};
