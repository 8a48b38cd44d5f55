#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"

namespace engine {

/// A text or binary file taken as it is (".txt", ".bytes", ".csv").
class TextAsset : public Asset {
public:
    TextAsset(std::string name, std::vector<std::uint8_t> bytes);
    /// The content read as UTF-8 text.
    std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
