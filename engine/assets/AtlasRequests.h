#pragma once
#include <functional>
#include <string>

#include "engine/core/Delegate.h"

namespace engine {

class SpriteAtlas;

/// Late binding of sprite atlases: a sprite that refers to an atlas not loaded yet raises
/// `atlasRequested` with the atlas's tag and a callback to hand the atlas over; an atlas
/// handed over raises `atlasRegistered`.
class AtlasRequests {
public:
    using Hand = std::function<void(SpriteAtlas*)>;
    static Delegate<void(const std::string&, Hand)>& atlasRequested();
    static Delegate<void(SpriteAtlas*)>& atlasRegistered();

    /// Raises the request for `tag`; an atlas handed over is registered. Answers it (null when
    /// nobody answered or the answer was null).
    static SpriteAtlas* Request(const std::string& tag);
    static void Reset();
};

}  // namespace engine
