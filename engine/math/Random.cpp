#include "engine/math/Random.h"

#include <algorithm>
#include <random>

namespace engine {
namespace {
std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

/// Uniform in [0, bound) without the modulo bias; `bound` > 0.
std::uint64_t Below(std::uint64_t bound) {
    // Two 32-bit draws cover every int range, including INT_MIN..INT_MAX.
    auto draw = [] { return (std::uint64_t{Source()()} << 32) | Source()(); };
    const std::uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    std::uint64_t v;
    do v = draw();
    while (v >= limit);
    return v % bound;
}
}  // namespace

void Random::InitState(std::uint32_t seed) { Source().seed(seed); }

int Random::Range(int min, int max) {
    if (max <= min) return min;
    auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min);
    return static_cast<int>(min + static_cast<std::int64_t>(Below(span)));
}

float Random::Range(float a, float b) {
    // 2^24 + 1 evenly spaced points from 0 to 1, so that both ends can come out.
    constexpr std::uint64_t Steps = (1u << 24);
    const auto step = Below(Steps + 1);
    if (step == Steps) return b;
    const float t = static_cast<float>(step) / static_cast<float>(Steps);
    const float v = a + (b - a) * t;
    return std::clamp(v, std::min(a, b), std::max(a, b));
}

Vector2 Random::insideUnitCircle() {
    for (;;) {
        const Vector2 p{Range(-1.0f, 1.0f), Range(-1.0f, 1.0f)};
        if (p.sqrMagnitude() <= 1) return p;
    }
}

}  // namespace engine
