/*
 * Gets a clip's length by walking the chunks of a WAV file, without reading any samples.
 */
#include "engine/assets/AudioClip.h"

#include <cstring>
#include <optional>

namespace engine {
namespace {

// Built byte by byte, so neither alignment nor the host's byte order matters.
std::uint32_t Le32(const std::uint8_t* p) {
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

}  // namespace

AudioClip::AudioClip(std::string name, float lengthSeconds) : length_(lengthSeconds) { SetName(std::move(name)); }

std::unique_ptr<AudioClip> AudioClip::FromWav(std::string name, std::span<const std::uint8_t> b) {
    if (b.size() < 12 || std::memcmp(b.data(), "RIFF", 4) != 0 || std::memcmp(b.data() + 8, "WAVE", 4) != 0)
        return nullptr;
    std::optional<std::uint32_t> byteRate;
    std::optional<std::uint32_t> dataSize;
    std::size_t pos = 12;
    // Chunks may come in any order; sizes come from the file, so every step is bounded.
    while (pos + 8 <= b.size() && !(byteRate && dataSize)) {
        std::uint32_t size = Le32(b.data() + pos + 4);
        std::size_t body = pos + 8;
        if (std::memcmp(b.data() + pos, "fmt ", 4) == 0) {
            if (size < 16 || body + 16 > b.size()) return nullptr;
            byteRate = Le32(b.data() + body + 8);
        } else if (std::memcmp(b.data() + pos, "data", 4) == 0) {
            dataSize = size;
        }
        // The loop condition keeps body within the buffer, so the subtraction cannot wrap. A data
        // chunk cut short still counts with its declared size.
        if (size > b.size() - body) break;
        // Chunks are padded to even length: a size of 5 advances by 6.
        pos = body + size + (size & 1);
    }
    if (!byteRate || !dataSize || *byteRate == 0) return nullptr;
    // 176400 bytes at 88200 bytes per second give 2 seconds.
    return std::make_unique<AudioClip>(std::move(name), static_cast<float>(double(*dataSize) / *byteRate));
}

}  // namespace engine
