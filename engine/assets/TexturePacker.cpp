/*
 * Places textures on shelves, left to right and then down, and halves a common scale until all of
 * them fit. `Shelves` tries one scale in pixels; `PackTextures` picks the scale and converts the
 * result to fractions of the atlas.
 */
#include "engine/assets/TexturePacker.h"

#include <algorithm>
#include <optional>

namespace engine {

namespace {

/// The pixel rectangles at `scale`, or nothing when they overflow `limitX` x `limitY`.
std::optional<std::vector<Rect>> Shelves(std::span<Texture2D* const> textures, int padding, float scale, float limitX,
                                         float limitY) {
    std::vector<Rect> placed;
    float x = 0, y = 0, rowHeight = 0;
    for (const Texture2D* t : textures) {
        if (!t) {
            // Keeps the result aligned with the input by index.
            placed.push_back({});
            continue;
        }
        const float w = static_cast<float>(t->width()) * scale, h = static_cast<float>(t->height()) * scale;
        if (w > limitX || h > limitY) return std::nullopt;
        // With a limit of 100 and padding 2, a second 60x10 image would span 62 to 122, so it
        // moves to x = 0, y = 12. At x = 0 no wrap is needed, since the width was checked above.
        if (x > 0 && x + w > limitX) {
            x = 0;
            y += rowHeight + static_cast<float>(padding);
            rowHeight = 0;
        }
        if (y + h > limitY) return std::nullopt;
        placed.push_back({x, y, w, h});
        x += w + static_cast<float>(padding);
        rowHeight = std::max(rowHeight, h);
    }
    return placed;
}

}  // namespace

std::vector<Rect> TexturePacker::PackTextures(Texture2D& atlas, std::span<Texture2D* const> textures, int padding,
                                              int maximumAtlasSize) {
    const float limitX = static_cast<float>(std::min(maximumAtlasSize, atlas.width()));
    const float limitY = static_cast<float>(std::min(maximumAtlasSize, atlas.height()));
    std::vector<Rect> rects(textures.size());
    if (limitX <= 0 || limitY <= 0) return rects;
    // Tries 12 scales, from 1 down to 1/2048. Padding is not scaled. If none fits, the rectangles
    // stay as constructed.
    for (float scale = 1; scale > 1.0f / 4096; scale /= 2) {
        if (auto placed = Shelves(textures, padding, scale, limitX, limitY)) {
            const float w = static_cast<float>(atlas.width()), h = static_cast<float>(atlas.height());
            for (std::size_t i = 0; i < placed->size(); ++i) {
                const Rect& p = (*placed)[i];
                // Divides by the full atlas size, not the limit: x = 256 in a 1024-wide atlas
                // limited to 512 gives 0.25.
                rects[i] = {p.x / w, p.y / h, p.width / w, p.height / h};
            }
            break;
        }
    }
    for (const Texture2D* t : textures)
        if (t) {
            atlas.SetFill(t->fill());
            break;
        }
    return rects;
}

}  // namespace engine
