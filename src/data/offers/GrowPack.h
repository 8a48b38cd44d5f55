#pragma once
#include <cstdint>
#include <memory>

#include "data/IapProduct.h"

namespace NuvoFramework::Persistent {

/// One grow pack as the home page's countdowns read it; the rest comes with the feature.
struct GrowPack {
    /// End in seconds since 1970; -1 while the pack was never unlocked.
    std::int64_t EndTime = -1;
    /// The product that buys the pack; null until the packs exist.
    std::shared_ptr<IapProduct> product;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::GrowPack;
