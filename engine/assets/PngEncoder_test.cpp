/*
 * Encodes images and unpacks them again with a small reader that understands only stored deflate
 * blocks, so the scanlines can be compared byte for byte. The reader checks neither CRC nor
 * Adler-32.
 */
#include "engine/assets/PngEncoder.h"

#include <gtest/gtest.h>

#include "engine/assets/Texture2D.h"

namespace {

std::uint32_t Be32(const std::vector<std::uint8_t>& b, std::size_t at) {
    return std::uint32_t(b[at]) << 24 | std::uint32_t(b[at + 1]) << 16 | std::uint32_t(b[at + 2]) << 8 | b[at + 3];
}

/// The raw scanlines of a PNG made of stored deflate blocks.
std::vector<std::uint8_t> Inflate(const std::vector<std::uint8_t>& png) {
    std::size_t at = 8;
    std::vector<std::uint8_t> raw;
    while (at + 8 <= png.size()) {
        std::uint32_t len = Be32(png, at);
        std::string type(png.begin() + at + 4, png.begin() + at + 8);
        if (type == "IDAT") {
            // Skips the chunk's length and type (8 bytes) and the zlib header (2).
            std::size_t p = at + 8 + 2;
            bool last = false;
            while (!last) {
                last = png[p] & 1;
                std::size_t n = png[p + 1] | png[p + 2] << 8;
                raw.insert(raw.end(), png.begin() + p + 5, png.begin() + p + 5 + n);
                // Five bytes precede the data: the flag, the length and its complement.
                p += 5 + n;
            }
        }
        // Length, type and CRC add 12 bytes to the body.
        at += 12 + len;
    }
    return raw;
}

TEST(PngEncoder, WritesSignatureSizeAndEveryScanline) {
    // 120 rows of 200 × 4 + 1 bytes make 96120, above the 65535 limit.
    const int w = 200, h = 120;  // more than one stored block
    std::vector<std::uint8_t> rgba(w * h * 4, 7);
    auto png = engine::PngEncoder::Encode(w, h, rgba);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png[1], 'P');
    EXPECT_EQ(Be32(png, 16), std::uint32_t(w));
    EXPECT_EQ(Be32(png, 20), std::uint32_t(h));
    auto raw = Inflate(png);
    ASSERT_EQ(raw.size(), std::size_t(h * (w * 4 + 1)));
    EXPECT_EQ(raw[0], 0);
    EXPECT_EQ(raw[1], 7);
    // An empty IEND chunk is 12 bytes, so its type is followed only by the CRC.
    EXPECT_EQ(std::string(png.end() - 8, png.end() - 4), "IEND");
}

TEST(PngEncoder, TextureEncodesItsFill) {
    engine::Texture2D t(2, 1, engine::TextureFormat::ARGB32, false, false);
    t.SetFill({1, 0, 0, 1});
    auto raw = Inflate(t.EncodeToPNG());
    // One filter byte, then two opaque red pixels.
    EXPECT_EQ(raw, (std::vector<std::uint8_t>{0, 255, 0, 0, 255, 255, 0, 0, 255}));
}

}  // namespace
