/*
 * Copies an asset through its own CopyContent and hands the named copy to the store.
 */
#include "engine/assets/AssetCopy.h"

#include <typeinfo>

#include "engine/assets/AssetStore.h"
#include "engine/core/Console.h"

namespace engine {

Asset* DuplicateAsset(const Asset* source) {
    if (!source) return nullptr;
    std::unique_ptr<Asset> copy = source->CopyContent();
    const Asset* made = copy.get();
    // A subclass that inherits CopyContent would yield its base type, which Duplicate's
    // static_cast would then misread.
    if (!made || typeid(*made) != typeid(*source)) {
        Console::LogError("An asset of this kind cannot be copied: " + source->name());
        return nullptr;
    }
    copy->SetName(source->name() + "(Clone)");
    return AssetStore::Adopt(std::move(copy));
}

}  // namespace engine
