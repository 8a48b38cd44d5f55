/*
 * Hands an asset's detached destruction to the store that owns it.
 */
#include "engine/assets/Asset.h"

#include "engine/assets/AssetStore.h"

namespace engine {

void Asset::DestroyDetached() { AssetStore::Destroy(this); }

}  // namespace engine
