#pragma once
#include <memory>

#include "data/purchases/IapProduct.h"
#include "platform/OrderPlatformDetail.h"

namespace NuvoFramework::Persistent {

/// A pending order the store reported, with the product it is for.
struct IapOrder {
    OrderPlatformDetail orderDetail;
    std::shared_ptr<IapProduct> product;
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::IapOrder;
