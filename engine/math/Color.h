#pragma once

namespace engine {

/// An RGBA colour with float channels, nominally 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;
    bool operator==(const Color&) const = default;
};

}  // namespace engine
