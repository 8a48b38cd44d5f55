#pragma once
#include "data/activities/ZarnetActivity.h"

struct CombinationActivityConfig;

namespace NuvoFramework::Persistent {

struct TaskByPool;

/// A combination activity: a task pool, a pass, gachas, a trial and gift packs under one
/// config row. So far its task pool and its time; the rest comes with the activities.
class ZarnetCombinationActivity : public ZarnetActivity {
public:
    /// Unlocked (no unlock stage, or the current main stage is beyond it) and not ended.
    bool IsActive() const;
    /// The config row (a remote override wins), or null.
    const CombinationActivityConfig* Config() const;
    /// Local midnight of the start day.
    std::int64_t StartZero() const;
    /// Whole days from `StartZero` to now; 0 on the first day.
    int Day() const;
    /// Something to claim; so far only the task pool answers.
    bool HasRewardUnClaim() const;

    /// The activity started: its pool is created and starts the tasks its days unlock.
    void OnStart();
    /// A stored activity was loaded: its saved pool learns its start day.
    void OnLoad();
    /// The activity ended: its pool goes.
    void OnEnd();

private:
    /// The pool id the config names; 0 when it names none the pool table holds.
    int PoolId() const;
    TaskByPool* Pool() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::ZarnetCombinationActivity;
