/*
 * Creates the pools of the spawn table while putting off the making of their instances. Three
 * scope guards surround the loop: one switches pooling off, one defers preloads and one defers
 * template parsing. They end with the function, on success as on a logged failure. `Regist`
 * exposes the entry point by name, so the pool component can reach it through the type registry.
 */
#include "config/SpawnPoolReflection.h"

#include <exception>

#include "config/Configs.h"
#include "config/SpawnConfig.h"
#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/script/TypeRegistry.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadPoolsOff.h"
#include "resources/SpawnManager.h"

namespace FrameworkSys {
namespace {

/// The table's pools make their instances, and parse their templates, at their first
/// spawn: the start shows its first screen without making what that screen may never show.
struct PreloadsAtFirstSpawn {
    // Without a pool the manager's own pool is used. The parameter hides the member of the same
    // name, hence `this->pool` in the body.
    explicit PreloadsAtFirstSpawn(engine::SpawnPool* pool) : pool(pool ? pool : SpawnManager::Instance().Pool()) {
        if (this->pool) this->pool->deferPreloads = true;
    }
    ~PreloadsAtFirstSpawn() {
        // Sets the flag to false whatever it was before, so pools created after this scope preload
        // at once.
        if (pool) pool->deferPreloads = false;
    }
    engine::SpawnPool* pool;
};

}  // namespace

void SpawnPoolReflection::SpawnReflection(engine::SpawnPool* pool) {
    Log::Info("成功反射调用执行 SpawnPoolReflection -> SpawnReflection", LogColor::green);
    // The guards are declared outside the `try`, so they still hold while a failure is logged and
    // are released in reverse order on return.
    RsLoadPoolsOff off;
    PreloadsAtFirstSpawn deferred(pool);
    const engine::Template::ParsedAtFirstUse parsedLater;
    try {
        SpawnManager& pools = SpawnManager::Instance();
        for (const auto& [id, row] : Configs::SpawnConfigDict())
            pools.CreatePool(row->resPath, row->SpawnType, row->PreloadAmount, -1, pool);
        // Runs only after every row has its pool; an exception in the loop skips it.
        engine::Resources::UnloadUnusedAssets();
    } catch (const std::exception& e) {
        Log::Error(std::string("SpawnConfig Relection Error ") + e.what(), LogColor::green);
    }
}

void SpawnPoolReflection::Regist() {
    // The initialiser of a function-local static runs once, even with concurrent callers, so
    // repeated calls do not register the class again.
    static const bool done = [] {
        // These strings are the lookup key for callers by name; renaming the class in C++ does not
        // change them.
        engine::TypeRegistry::Register("FrameworkSys", "SpawnPoolReflection")
            .Static("SpawnReflection", 1, [](auto*, engine::script::Args& args) -> engine::script::Value {
                // Unwraps the single argument as a pool pointer; the empty value returned stands
                // for a void result.
                SpawnReflection(engine::script::ValueAs<engine::SpawnPool*>(args[0]));
                return {};
            });
        return true;
    }();
    (void)done;
}

}  // namespace FrameworkSys
