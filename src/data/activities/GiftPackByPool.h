#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "data/persistence/RecordFields.h"
#include "framework/OrderedMap.h"

struct GiftPackByPoolConfig;
struct GiftPackPoolConfig;

namespace NuvoFramework::Persistent {

class IapProduct;

/// How a pack is paid for.
enum class PoolGiftPackType { Free = 0, Ad = 1, Diamond = 2, IAP = 3 };

/// One pack of an activity's gift-pack set, with its total and daily counts and its
/// cool-down. Taking it only counts: the caller credits `PackReward`.
class PoolGiftPack {
public:
    using Self = PoolGiftPack;
    PoolGiftPack() = default;
    explicit PoolGiftPack(int packId) : id(packId) {}

    /// The `GiftPackPoolConfig` id.
    int id = 0;
    std::int32_t purchaseCount = 0;
    std::int32_t dailyPurchaseCount = 0;
    /// Seconds of the last taking.
    std::int64_t lastPurchaseTimeStamp = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(purchaseCount), HD_JSON_FIELD(dailyPurchaseCount),
                   HD_JSON_FIELD(lastPurchaseTimeStamp))

    const GiftPackPoolConfig* Config() const;
    /// The row's `PackType`; `Free` without a row.
    PoolGiftPackType Type() const;
    std::string Name() const;
    /// The localized description lines, built on first use.
    const std::vector<std::string>& DescList() const;
    /// The product an in-app pack is sold as, else null.
    std::shared_ptr<IapProduct> Product() const;
    /// What taking the pack gives: an in-app pack's product reward (empty without the
    /// product), else the row's `PackReward`.
    NuvoFramework::OrderedMap<int, int> PackReward() const;
    bool IsReachTotalLimit() const;
    bool IsReachDailyLimit() const;
    bool IsInCd() const;
    /// No limit reached and not resting; false without a row.
    bool CanPurchase() const;
    /// Counts one taking when `CanPurchase` and flags the save record; else nothing.
    void Purchase();
    void UpdateDaily() { dailyPurchaseCount = 0; }

private:
    mutable std::vector<std::string> _DescList;
    mutable bool _descBuilt = false;
};

/// The saved state of one activity's gift-pack set, in display order.
class GiftPackByPool {
public:
    using Self = GiftPackByPool;
    GiftPackByPool() = default;
    explicit GiftPackByPool(int configId) : id(configId) { Init(); }

    /// The `GiftPackByPoolConfig` id.
    int id = 0;
    std::vector<PoolGiftPack> poolGiftPackList;
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(poolGiftPackList))

    const GiftPackByPoolConfig* Config() const;
    /// Brings the packs in line with the config: packs no longer listed go with their
    /// counts, new ones join at the end.
    void Init();
    /// The first pack of the id, or null. Valid until the packs change.
    PoolGiftPack* GetPoolGiftPack(int packId);
    void UpdateDaily();
    /// A free or advert pack can be taken; paid packs never raise the red dot.
    bool HasRewardUnClaim() const;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GiftPackByPool;
using NuvoFramework::Persistent::PoolGiftPack;
using NuvoFramework::Persistent::PoolGiftPackType;
