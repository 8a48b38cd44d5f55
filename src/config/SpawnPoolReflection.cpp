#include "config/SpawnPoolReflection.h"

#include <exception>

#include "config/Configs.h"
#include "config/SpawnConfig.h"
#include "engine/assets/Resources.h"
#include "engine/script/TypeRegistry.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "resources/SpawnManager.h"

namespace FrameworkSys {
namespace {

/// Template loads read the templates themselves while the pools are made.
struct PoolsOff {
    PoolsOff() { RsLoadManager::Instance().UseSpawnPool = false; }
    ~PoolsOff() { RsLoadManager::Instance().UseSpawnPool = true; }
};

}  // namespace

void SpawnPoolReflection::SpawnReflection(engine::SpawnPool* pool) {
    Log::Info("成功反射调用执行 SpawnPoolReflection -> SpawnReflection", LogColor::green);
    PoolsOff off;
    try {
        SpawnManager& pools = SpawnManager::Instance();
        for (const auto& [id, row] : Configs::SpawnConfigDict())
            pools.CreatePool(row->resPath, row->SpawnType, row->PreloadAmount, -1, pool);
        engine::Resources::UnloadUnusedAssets();
    } catch (const std::exception& e) {
        Log::Error(std::string("SpawnConfig Relection Error ") + e.what(), LogColor::green);
    }
}

void SpawnPoolReflection::Regist() {
    static const bool done = [] {
        engine::TypeRegistry::Register("FrameworkSys", "SpawnPoolReflection")
            .Static("SpawnReflection", 1, [](auto*, engine::script::Args& args) -> engine::script::Value {
                SpawnReflection(engine::script::ValueAs<engine::SpawnPool*>(args[0]));
                return {};
            });
        return true;
    }();
    (void)done;
}

}  // namespace FrameworkSys
