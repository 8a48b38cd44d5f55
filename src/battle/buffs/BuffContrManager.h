#pragma once
#include <memory>
#include <vector>

#include "engine/core/Delegate.h"
#include "framework/SingletonBehaviour.h"

class BuffActionContr;

/// Ticks every running buff once per frame and pools the buff objects. A component
/// singleton kept across scenes, made on the first buff container's initialisation.
/// Main thread only.
class BuffContrManager : public NuvoFramework::Singleton::SingletonBehaviour<BuffContrManager> {
public:
    static constexpr int MaxPool = 20;

    void Update() override;

    /// The first spare buff object (taken out of the pool), or a new one.
    std::shared_ptr<BuffActionContr> GetBuffActionContr();
    /// Takes a destroyed buff back unless it is already spare; only while the pool holds
    /// `MaxPool` or fewer, so it never holds more than `MaxPool` + 1.
    void RecoveryPool(const std::shared_ptr<BuffActionContr>& buff);
    std::size_t SpareCount() const { return BuffActionContrsPool.size(); }

    /// The `OnUpdate` of every running buff, in hook order.
    engine::Delegate<void()> UpdateAction;

private:
    std::vector<std::shared_ptr<BuffActionContr>> BuffActionContrsPool;
    // Refused by a full pool: freed at the next tick, so a caller that still holds the
    // buff it was handed this frame never holds freed memory.
    std::vector<std::shared_ptr<BuffActionContr>> released;
};
