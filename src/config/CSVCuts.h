#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

/// The commas and line feeds of a table text, in order, found 64 bytes at a time: the
/// row cursor walks from one to the next instead of searching for each cell's end.
///
/// The text must outlive the cuts.
class CSVCuts {
public:
    /// Bytes looked at in one step.
    static constexpr std::size_t kBlock = 64;

    explicit CSVCuts(std::string_view text);

    /// The position of the next comma or line feed; the text's size once none is left,
    /// and from then on.
    std::size_t Next() {
        while (mask_ == 0) {
            if (base_ + kBlock >= text_.size()) return text_.size();
            base_ += kBlock;
            mask_ = BlockMask(base_);
        }
        const auto bit = static_cast<std::size_t>(__builtin_ctzll(mask_));
        mask_ &= mask_ - 1;
        return base_ + bit;
    }

private:
    /// Bit i set for a comma or line feed at `base + i`.
    std::uint64_t BlockMask(std::size_t base) const;

    std::string_view text_;
    std::size_t base_ = 0;
    std::uint64_t mask_ = 0;
};

/// The number of line feeds in `text`, counted 64 bytes at a time.
std::size_t CountLineFeeds(std::string_view text);
