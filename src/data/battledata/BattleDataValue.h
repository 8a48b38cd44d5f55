#pragma once
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <utility>

#include "data/json/JsonCodec.h"

struct ElementPlace;

/// Reads the members of battle data files, which can arrive by hot update: every
/// number goes through one range check before it is converted.
class BattleDataValue {
public:
    /// `member` from `json[key]`: an absent key keeps it; a number outside the member's
    /// range is a data error naming `source` and keeps it too. A value of another kind
    /// throws the JSON library's type error, which refuses the whole file.
    template <class T>
    static void Read(const data::JsonValue& json, const char* key, T& member, const std::string& source) {
        static_assert(!std::is_enum_v<T>, "read an enumeration through its number");
        const auto it = json.find(key);
        if (it == json.end()) return;
        if constexpr (std::is_arithmetic_v<T> && !std::is_same_v<T, bool>) {
            if (it->is_number()) {
                if (std::optional<T> v = InRange<T>(*it))
                    member = *v;
                else
                    ReportOutOfRange(source, key, it->dump());
                return;
            }
        }
        member = it->template get<T>();
    }

    /// A count member: as `Read`, and a count outside 1 to `max` is a data error too,
    /// keeping the member as it was.
    template <class T>
    static void ReadCount(const data::JsonValue& json, const char* key, T& member, const std::string& source, T max) {
        T value = member;
        Read(json, key, value, source);
        if (value >= 1 && value <= max) {
            member = value;
            return;
        }
        ReportOutOfRange(source, key, std::to_string(value));
    }

    /// The number as a `T`, or nothing when `T` cannot hold it. A fraction read into a
    /// whole member is cut toward zero, as the game always did.
    template <class T>
    static std::optional<T> InRange(const data::JsonValue& j) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if constexpr (std::is_integral_v<T>) {
                if (!std::in_range<T>(u)) return std::nullopt;
            }
            return static_cast<T>(u);
        }
        if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            if constexpr (std::is_integral_v<T>) {
                if (!std::in_range<T>(s)) return std::nullopt;
            }
            return static_cast<T>(s);
        }
        const double d = j.get<double>();
        if (!std::isfinite(d)) return std::nullopt;
        if constexpr (std::is_integral_v<T>) {
            // Compared before the cut, so every double that passes converts exactly.
            if (!(d > static_cast<double>(std::numeric_limits<T>::min()) - 1.0 &&
                  d < static_cast<double>(std::numeric_limits<T>::max()) + 1.0))
                return std::nullopt;
        } else {
            if (std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max())) return std::nullopt;
        }
        return static_cast<T>(d);
    }

    static void ReportOutOfRange(const std::string& source, const char* key, const std::string& value);
    /// The line of an element's field that the chain cannot use: "`what`" says why and
    /// what the element does instead.
    static void ReportChainFault(const ElementPlace& place, const std::string& element, const char* key,
                                 const std::string& value, const std::string& what);
    /// An element whose `next` id equals its own `start` id (0 or more) points the chain at
    /// itself: reported. One that starts more than once (`once` false) would start itself
    /// again each time it passes on, for good: its `next` goes back to -1, the chain's end.
    static void CheckSelfChain(const ElementPlace& place, const std::string& element, bool once, int start,
                               const char* nextKey, int& next);
};
