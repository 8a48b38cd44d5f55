#pragma once

namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP {

/// The store kind of an item.
enum class ProductType { INAPP = 1, INAPPNonCons = 2, SUBS = 3 };

}  // namespace Assets::Scripts::NuvoCore::Modules::SDK::IAP

enum class BuyFailReason { NotInit = 0, ProductError = 1, Other = 2 };
