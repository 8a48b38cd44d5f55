/*
 * Lets code ask for an atlas by tag and be answered by whoever listens to the request delegate.
 * Both delegates are function-local statics, built at first use and shared by the whole process.
 */
#include "engine/assets/SpriteAtlasManager.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Ref.h"

namespace engine {

Delegate<void(const std::string&, SpriteAtlasManager::Hand)>& SpriteAtlasManager::atlasRequested() {
    static Delegate<void(const std::string&, Hand)> d;
    return d;
}

Delegate<void(SpriteAtlas*)>& SpriteAtlasManager::atlasRegistered() {
    static Delegate<void(SpriteAtlas*)> d;
    return d;
}

SpriteAtlas* SpriteAtlasManager::Request(const std::string& tag) {
    Ref<SpriteAtlas> got;
    atlasRequested().Invoke(tag, [&got](SpriteAtlas* atlas) {
        got = atlas;
        if (atlas) atlasRegistered().Invoke(atlas);
    });
    // Only an answer given during Invoke counts; with several, the last one wins, even a null.
    return got.get();
}

void SpriteAtlasManager::Reset() {
    atlasRequested().Clear();
    atlasRegistered().Clear();
}

}  // namespace engine
