#pragma once
#include <memory>
#include <vector>

#include "framework/SingletonBehaviour.h"
#include "platform/iap/PurchaserStoreItem.h"

/// The older store module's catalogue, set on the scene component.
class PurchaserConfig : public NuvoFramework::Singleton::SingletonBehaviour<PurchaserConfig> {
public:
    std::vector<std::shared_ptr<Assets::Scripts::NuvoCore::Modules::SDK::IAP::PurchaserStoreItem>> products;
};
