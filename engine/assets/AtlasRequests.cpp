/*
 * Turns an atlas tag into one round of the request delegate, announcing what is handed over.
 */
#include "engine/assets/AtlasRequests.h"

#include "engine/assets/SpriteAtlas.h"
#include "engine/core/Ref.h"

namespace engine {

Delegate<void(const std::string&, AtlasRequests::Hand)>& AtlasRequests::atlasRequested() {
    static Delegate<void(const std::string&, Hand)> d;
    return d;
}

Delegate<void(SpriteAtlas*)>& AtlasRequests::atlasRegistered() {
    static Delegate<void(SpriteAtlas*)> d;
    return d;
}

SpriteAtlas* AtlasRequests::Request(const std::string& tag) {
    // The callback captures this local by reference, so it must run before Request returns. After
    // several answers the last one counts, even a null.
    Ref<SpriteAtlas> got;
    atlasRequested().Invoke(tag, [&got](SpriteAtlas* atlas) {
        got = atlas;
        if (atlas) atlasRegistered().Invoke(atlas);
    });
    return got.get();
}

void AtlasRequests::Reset() {
    atlasRequested().Clear();
    atlasRegistered().Clear();
}

}  // namespace engine
