#pragma once

/// The flags of one frame's touch result.
enum class TouchDirection : int { None = 1, Left = 2, Right = 4, Up = 8, Down = 16, OnUI = 32 };

constexpr TouchDirection operator|(TouchDirection a, TouchDirection b) {
    return static_cast<TouchDirection>(static_cast<int>(a) | static_cast<int>(b));
}
constexpr TouchDirection& operator|=(TouchDirection& a, TouchDirection b) { return a = a | b; }
constexpr bool HasFlag(TouchDirection value, TouchDirection flag) {
    return (static_cast<int>(value) & static_cast<int>(flag)) == static_cast<int>(flag);
}

/// The swipe sector of an angle in degrees (-180..180): above -45 up to 45 `Right`, above
/// 45 up to 135 `Up`, above -135 up to -45 `Down`, the rest `Left`.
constexpr TouchDirection SwipeDirectionOfAngle(float degrees) {
    if (degrees > -45 && degrees <= 45) return TouchDirection::Right;
    if (degrees > 45 && degrees <= 135) return TouchDirection::Up;
    if (degrees > -135 && degrees <= -45) return TouchDirection::Down;
    return TouchDirection::Left;
}
