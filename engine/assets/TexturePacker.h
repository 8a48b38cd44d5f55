#pragma once
#include <span>
#include <vector>

#include "engine/assets/Texture2D.h"
#include "engine/math/Rect.h"

namespace engine {

/// Packs images into one atlas image, row by row in the order given, scaled down
/// together when they do not fit.
class TexturePacker {
public:
    /// The place of each texture in `atlas`, in fractions of the atlas size (null ones
    /// get an empty rectangle). The atlas takes the first texture's fill.
    static std::vector<Rect> PackTextures(Texture2D& atlas, std::span<Texture2D* const> textures, int padding,
                                          int maximumAtlasSize);
};

}  // namespace engine
