#pragma once
#include <optional>
#include <string>

#include "framework/OrderedMap.h"

namespace NuvoFramework::Persistent {

/// What the redemption service grants for a gift code, read from its success reply: a
/// JSON array of integer arrays [id, count, ...]. Ids of 1 and more are items; ids below 1
/// are products whose table ID is the id's absolute value. Pairs of one id add up.
struct RedemptionReply {
    using Dic = NuvoFramework::OrderedMap<int, int>;
    Dic items;
    /// Keyed by the id as received.
    Dic products;

    /// Null for a reply that is not an array of arrays of at least two 32-bit integers,
    /// that holds a count below 1, or whose counts of one id add up past the 32-bit range:
    /// nothing of such a reply may be granted.
    static std::optional<RedemptionReply> Parse(const std::string& text);
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::RedemptionReply;
