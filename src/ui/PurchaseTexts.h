#pragma once
#include <cstdint>
#include <string>

#include "data/purchases/IapProduct.h"

/// Texts that every purchase widget and pop-up shows the same way.
namespace PurchaseTexts {

/// Shown in place of a price until the store has sent it.
constexpr int PriceNotReadyText = 500380;

/// The store's formatted price, or text 500380 while the store has not sent it (or for
/// no product).
std::string Price(const IapProduct* product);
/// A whole number with thousands separators: 12345 -> "12,345".
std::string N0(std::int64_t n);

}  // namespace PurchaseTexts
