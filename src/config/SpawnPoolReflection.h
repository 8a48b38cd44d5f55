#pragma once

namespace engine {
class SpawnPool;
}

namespace FrameworkSys {

/// Fills a pool component's pages from the spawn table, reached by name from the pool
/// component's configuration step.
class SpawnPoolReflection {
public:
    /// Every row of `SpawnConfig` in the table's id order becomes a pool (no cap); the
    /// first failure stops and is logged, the pools made so far stay.
    static void SpawnReflection(engine::SpawnPool* pool);
    /// Makes the class reachable by name, as the pool component's configuration step
    /// reaches it (once; later calls do nothing).
    static void Regist();
};

}  // namespace FrameworkSys
