#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "framework/SingletonBehaviour.h"

class BuffActionContr;

/// The buffs the manager ticks, in the order they were hooked. A pass runs over the
/// buffs hooked when it began: one hooked during it is first ticked next frame, one
/// unhooked during it is not ticked after. A hooked buff stays hooked for one life only.
/// Main thread only.
class BuffTickList {
public:
    void Add(BuffActionContr* buff, std::uint64_t life);
    void Remove(const BuffActionContr* buff);
    std::size_t Count() const { return live; }
    bool HasSubscribers() const { return live > 0; }
    /// Each hooked buff's `OnUpdate`; what it throws ends the pass.
    void Invoke();

private:
    struct Entry {
        BuffActionContr* buff;  // null once unhooked during a pass
        std::uint64_t life;
    };
    void Compact();

    std::vector<Entry> entries;
    std::size_t live = 0;
    int passes = 0;  // passes under way
    bool holes = false;
};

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

    /// Every running buff, ticked in hook order. A list of its own rather than a
    /// delegate: it holds hundreds of buffs at a battle's peak, every frame.
    BuffTickList UpdateAction;

private:
    std::vector<std::shared_ptr<BuffActionContr>> BuffActionContrsPool;
    // Refused by a full pool: freed at the next tick, so a caller that still holds the
    // buff it was handed this frame never holds freed memory.
    std::vector<std::shared_ptr<BuffActionContr>> released;
};
