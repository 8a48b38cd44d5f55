#pragma once
#include <cstdint>
#include <memory>

#include "data/purchases/IapProduct.h"

struct GrowPacksConfig;

namespace NuvoFramework::Persistent {

/// The kinds of grow pack (`GrowPacksConfig.Type`).
enum class GrowPackType { CHARACTER = 1, RESOURCE = 2, CHAPTER = 3, LEGENDCHAR = 4 };

/// One grow pack, a row of `GrowPacksConfig`. Everything but `Expired` is read from the
/// table, the grow-pack record and the store on every access.
struct GrowPack {
    int id = 0;
    /// The expiry watch has reported this pack since the manager was installed.
    bool Expired = false;

    explicit GrowPack(int aId) : id(aId) {}

    /// The row, a remote override first; null when the table lost it.
    const GrowPacksConfig* Config() const;
    bool IsActive() const;
    int Type() const;
    /// The offer has started: the record holds its end.
    bool IsUnlock() const;
    /// End of the offer in seconds since 1970; -1 while locked.
    std::int64_t EndTime() const;
    /// The store product sold; null when the store has none for the row.
    std::shared_ptr<IapProduct> product() const;
    /// Bought up to its limit.
    bool IsSoldOut() const;
    /// Ran out unbought: unlocked, not sold out and past its end.
    bool Expire() const;
    /// Unlocked, not run out and not sold out, whether or not the row is active.
    bool IsRunning() const;
    /// Shown by the lists: running and active.
    bool IsOnOffer() const { return IsActive() && IsRunning(); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GrowPack;
using NuvoFramework::Persistent::GrowPackType;
