#pragma once

namespace engine {

/// Four floats, as a material's vector property holds them.
struct Vector4 {
    float x = 0, y = 0, z = 0, w = 0;

    constexpr Vector4() = default;
    constexpr Vector4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
    static constexpr Vector4 zero() { return {}; }
    constexpr bool operator==(const Vector4&) const = default;
};

}  // namespace engine
