/*
 * Builds a PNG in memory as a signature followed by IHDR, IDAT and IEND chunks. Encode lays the
 * pixels out as scanlines, StoredZlib wraps them without compression, and Chunk adds the length
 * and checksum. Two checksums are involved: Adler-32 over the raw scanlines inside the zlib
 * stream, and CRC-32 over each chunk.
 */
#include "engine/assets/PngEncoder.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace engine {
namespace {

using Buffer = std::vector<std::uint8_t>;

// Inverts on entry and on exit, so passing an earlier result as crc continues the sum over the
// next piece of data.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t n, std::uint32_t crc = 0) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t i = 0; i < 256; ++i) {
            std::uint32_t c = i;
            for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    crc = ~crc;
    for (std::size_t i = 0; i < n; ++i) crc = table[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Both sums are reduced at each byte, so they cannot overflow. A single byte 7 gives a = 8 and b =
// 8, so 0x00080008.
std::uint32_t Adler32(const Buffer& data) {
    std::uint32_t a = 1, b = 0;
    for (std::uint8_t byte : data) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    return b << 16 | a;
}

void Be32(Buffer& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(v >> shift));
}

// The length counts the body alone, while the CRC also covers the type; start is therefore taken
// after the length is written.
void Chunk(Buffer& out, std::string_view type, const Buffer& body) {
    Be32(out, static_cast<std::uint32_t>(body.size()));
    std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), body.begin(), body.end());
    Be32(out, Crc32(out.data() + start, out.size() - start));
}

/// A zlib stream of stored blocks (at most 65535 bytes each).
Buffer StoredZlib(const Buffer& raw) {
    Buffer z{0x78, 0x01};
    std::size_t pos = 0;
    // Runs at least once, so empty input still gets the final block a deflate stream needs. 96120
    // bytes become blocks of 65535 and 30585.
    do {
        std::size_t len = std::min<std::size_t>(65535, raw.size() - pos);
        bool last = pos + len == raw.size();
        z.push_back(last ? 1 : 0);
        z.push_back(static_cast<std::uint8_t>(len));
        z.push_back(static_cast<std::uint8_t>(len >> 8));
        // A stored block repeats its length as a one's complement, which readers compare with the
        // length.
        z.push_back(static_cast<std::uint8_t>(~len));
        z.push_back(static_cast<std::uint8_t>(~len >> 8));
        z.insert(z.end(), raw.begin() + pos, raw.begin() + pos + len);
        pos += len;
    } while (pos < raw.size());
    Be32(z, Adler32(raw));
    return z;
}

}  // namespace

std::vector<std::uint8_t> PngEncoder::Encode(int width, int height, const std::vector<std::uint8_t>& rgba) {
    // Negative sizes become 0 here; cast to size_t below, they would turn into huge ones.
    width = std::max(width, 0);
    height = std::max(height, 0);
    Buffer out{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Buffer header;
    Be32(header, static_cast<std::uint32_t>(width));
    Be32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    Chunk(out, "IHDR", header);
    Buffer raw;
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    raw.reserve((row + 1) * height);
    for (int y = 0; y < height; ++y) {
        raw.push_back(0);  // filter: none
        std::size_t at = row * y;
        // Pixels beyond the end of rgba are written as 0, transparent black, and surplus bytes are
        // ignored.
        for (std::size_t i = 0; i < row; ++i) raw.push_back(at + i < rgba.size() ? rgba[at + i] : 0);
    }
    Chunk(out, "IDAT", StoredZlib(raw));
    Chunk(out, "IEND", {});
    return out;
}

}  // namespace engine
