/*
 * Reads an int from JSON without silent wrapping, by checking the range in the type the library
 * stored the number in.
 */
#include "engine/assets/TemplateSettings.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

namespace engine {

int SettingInt(const nlohmann::json& j, const char* key, int fallback) {
    const auto it = j.find(key);
    if (it == j.end()) return fallback;
    const auto outOfRange = [key] { return std::out_of_range(std::string("\"") + key + "\" is out of range"); };
    // Must precede the signed test, which is also true for unsigned values: read as signed,
    // 18446744073709551615 would become -1 and pass.
    if (it->is_number_unsigned()) {
        const auto u = it->get<std::uint64_t>();
        if (!std::in_range<int>(u)) throw outOfRange();
        return static_cast<int>(u);
    }
    if (it->is_number_integer()) {
        const auto s = it->get<std::int64_t>();
        if (!std::in_range<int>(s)) throw outOfRange();
        return static_cast<int>(s);
    }
    if (it->is_number_float()) {
        // 2147483647.9 passes and gives 2147483647, while 2147483648.0 throws. NaN fails both
        // comparisons, so the negated test rejects it too.
        const double d = it->get<double>();
        // Compared before the cut, so every value that passes converts exactly.
        if (!(d > std::numeric_limits<int>::min() - 1.0 && d < std::numeric_limits<int>::max() + 1.0))
            throw outOfRange();
        return static_cast<int>(d);
    }
    return it->get<int>();
}

}  // namespace engine
