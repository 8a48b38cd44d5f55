/*
 * Finds the commas and line feeds of a text by 64-byte blocks, with SSE2 compares where the target
 * has them and a byte loop otherwise. BlockMask turns one block into a bit mask, which Next drains
 * from the lowest bit before asking for the following block. CountLineFeeds needs only a total and
 * builds no masks.
 */
#include "config/CSVCuts.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

CSVCuts::CSVCuts(std::string_view text) : text_(text) {
    // Next moves on a block before it loads a mask, so without this the cuts in the first 64 bytes
    // would be skipped.
    if (!text_.empty()) mask_ = BlockMask(0);
}

std::uint64_t CSVCuts::BlockMask(std::size_t base) const {
    const char* const p = text_.data() + base;
    std::uint64_t mask = 0;
    std::size_t i = 0;
#if defined(__SSE2__)
    // The loads below read all 64 bytes, so a shorter rest must go to the byte loop to stay inside
    // the text.
    if (text_.size() - base >= kBlock) {
        const __m128i comma = _mm_set1_epi8(',');
        const __m128i feed = _mm_set1_epi8('\n');
        for (; i < kBlock; i += 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p + i));
            const __m128i hits = _mm_or_si128(_mm_cmpeq_epi8(bytes, comma), _mm_cmpeq_epi8(bytes, feed));
            // Widened through unsigned before the shift, which places each 16-byte group: a comma
            // at byte 18 is bit 2 of the second group and lands on bit 18.
            mask |= static_cast<std::uint64_t>(static_cast<unsigned>(_mm_movemask_epi8(hits))) << i;
        }
        return mask;
    }
#endif
    // The text's last part block, and every block without SSE2.
    const std::size_t n = text_.size() - base < kBlock ? text_.size() - base : kBlock;
    for (; i < n; ++i)
        if (p[i] == ',' || p[i] == '\n') mask |= std::uint64_t{1} << i;
    return mask;
}

std::size_t CountLineFeeds(std::string_view text) {
    const char* const p = text.data();
    std::size_t count = 0, i = 0;
#if defined(__SSE2__)
    // Each byte lane counts up to 255 feeds (four a block, 63 blocks) before the lanes
    // are summed.
    const __m128i feed = _mm_set1_epi8('\n');
    auto hits = [&](std::size_t at) {
        return _mm_cmpeq_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(p + at)), feed);
    };
    while (i + CSVCuts::kBlock <= text.size()) {
        __m128i lanes = _mm_setzero_si128();
        for (int n = 0; n < 63 && i + CSVCuts::kBlock <= text.size(); ++n, i += CSVCuts::kBlock) {
            const __m128i pair1 = _mm_add_epi8(hits(i), hits(i + 16));
            const __m128i pair2 = _mm_add_epi8(hits(i + 32), hits(i + 48));
            // A matching byte compares to -1, so subtracting the sums adds the hits. After 63
            // blocks a lane holds at most 252; a 64th could reach 256 and wrap to 0.
            lanes = _mm_sub_epi8(lanes, _mm_add_epi8(pair1, pair2));
        }
        // Sums the eight lanes of each half into its own 64-bit number, hence the two reads below.
        const __m128i sums = _mm_sad_epu8(lanes, _mm_setzero_si128());
        count += static_cast<std::size_t>(_mm_cvtsi128_si32(sums)) +
                 static_cast<std::size_t>(_mm_cvtsi128_si32(_mm_unpackhi_epi64(sums, sums)));
    }
#endif
    for (; i < text.size(); ++i) count += p[i] == '\n' ? 1 : 0;
    return count;
}
