#pragma once
#include <cstdint>
#include <vector>

namespace engine {

/// A minimal PNG writer: 8-bit RGBA, one IDAT of stored (uncompressed) deflate blocks.
/// Real, readable files; size is not a concern for headless captures.
class PngEncoder {
public:
    /// `rgba` holds width × height × 4 bytes, rows top first.
    static std::vector<std::uint8_t> Encode(int width, int height, const std::vector<std::uint8_t>& rgba);
};

}  // namespace engine
