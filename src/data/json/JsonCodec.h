#pragma once
#include <charconv>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "data/json/JsonConverters.h"
#include "data/json/JsonWriter.h"
#include "framework/OrderedMap.h"

namespace data {

/// A parsed JSON value; objects keep their members in text order, so dictionaries read
/// back in the order they were written.
using JsonValue = nlohmann::ordered_json;

/// What a member holds, as the mapping sees it.
enum class JsonKind { Bool, Int, Long, Float, Double, String, Enum, Object, List, Dictionary, Nullable };

/// The text is not JSON of the shape asked for; the whole read fails.
class JsonReadError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

template <class Row>
class RecordFields;

/// The member list of a class the game cannot change (engine value types), given from
/// outside; a class of the game declares `static const RecordFields<Self>& JsonFields()`.
template <class T>
struct JsonExternalFields;

template <class T>
concept JsonOwnFields = requires { { T::JsonFields() } -> std::same_as<const RecordFields<T>&>; };
template <class T>
concept JsonOuterFields = requires { { JsonExternalFields<T>::Get() } -> std::same_as<const RecordFields<T>&>; };

/// How one value type maps to JSON and back: `kind`, `Write` and `Read` (which throws
/// `JsonReadError`). Specialised below for every type a record may hold.
template <class T>
struct JsonCodec;

namespace detail {
[[noreturn]] void FailRead(const char* wanted, const JsonValue& got);
}

template <>
struct JsonCodec<bool> {
    static constexpr JsonKind kind = JsonKind::Bool;
    static void Write(JsonWriter& w, bool v) { w.Bool(v); }
    static void Read(const JsonValue& j, bool& v) {
        if (!j.is_boolean()) detail::FailRead("a bool", j);
        v = j.get<bool>();
    }
};

template <class T>
requires(std::is_integral_v<T> && !std::is_same_v<T, bool>)
struct JsonCodec<T> {
    static constexpr JsonKind kind = sizeof(T) > 4 ? JsonKind::Long : JsonKind::Int;
    static void Write(JsonWriter& w, T v) {
        if constexpr (std::is_signed_v<T>) w.Int(v);
        else w.UInt(v);
    }
    // Any JSON integer that fits: an int fills a long, a long fills an unsigned int.
    static void Read(const JsonValue& j, T& v) {
        if (j.is_number_unsigned()) {
            const auto u = j.get<std::uint64_t>();
            if (!std::in_range<T>(u)) detail::FailRead("an integer in range", j);
            v = static_cast<T>(u);
        } else if (j.is_number_integer()) {
            const auto s = j.get<std::int64_t>();
            if (!std::in_range<T>(s)) detail::FailRead("an integer in range", j);
            v = static_cast<T>(s);
        } else {
            detail::FailRead("an integer", j);
        }
    }
};

template <std::floating_point T>
struct JsonCodec<T> {
    static constexpr JsonKind kind = sizeof(T) > 4 ? JsonKind::Double : JsonKind::Float;
    static void Write(JsonWriter& w, T v) {
        if constexpr (sizeof(T) > 4) w.Double(static_cast<double>(v));
        else w.Float(v);
    }
    static void Read(const JsonValue& j, T& v) {
        if (!j.is_number()) detail::FailRead("a number", j);
        const double d = j.get<double>();
        if (std::isfinite(d) && std::fabs(d) > static_cast<double>(std::numeric_limits<T>::max()))
            detail::FailRead("a number in range", j);
        v = static_cast<T>(d);
    }
};

template <>
struct JsonCodec<std::string> {
    static constexpr JsonKind kind = JsonKind::String;
    static void Write(JsonWriter& w, const std::string& v) { w.String(v); }
    // A null string reads as the empty one: the member has no null.
    static void Read(const JsonValue& j, std::string& v) {
        if (j.is_null()) {
            v.clear();
            return;
        }
        if (!j.is_string()) detail::FailRead("a string", j);
        v = j.get_ref<const std::string&>();
    }
};

template <class T>
requires std::is_enum_v<T>
struct JsonCodec<T> {
    using U = std::underlying_type_t<T>;
    static constexpr JsonKind kind = JsonKind::Enum;
    static void Write(JsonWriter& w, T v) { JsonCodec<U>::Write(w, static_cast<U>(v)); }
    static void Read(const JsonValue& j, T& v) {
        U u{};
        JsonCodec<U>::Read(j, u);
        v = static_cast<T>(u);
    }
};

template <class T>
struct JsonCodec<std::optional<T>> {
    static constexpr JsonKind kind = JsonKind::Nullable;
    static void Write(JsonWriter& w, const std::optional<T>& v) {
        if (v) JsonCodec<T>::Write(w, *v);
        else w.Null();
    }
    static void Read(const JsonValue& j, std::optional<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        T value{};
        JsonCodec<T>::Read(j, value);
        v = std::move(value);
    }
};

/// A shared record: null for none, else the record itself (read into a new object).
template <class T>
struct JsonCodec<std::shared_ptr<T>> {
    static constexpr JsonKind kind = JsonKind::Nullable;
    static void Write(JsonWriter& w, const std::shared_ptr<T>& v) {
        if (v) JsonCodec<T>::Write(w, *v);
        else w.Null();
    }
    static void Read(const JsonValue& j, std::shared_ptr<T>& v) {
        if (j.is_null()) {
            v.reset();
            return;
        }
        auto value = std::make_shared<T>();
        JsonCodec<T>::Read(j, *value);
        v = std::move(value);
    }
};

template <class T, class A>
struct JsonCodec<std::vector<T, A>> {
    static constexpr JsonKind kind = JsonKind::List;
    static void Write(JsonWriter& w, const std::vector<T, A>& v) {
        w.BeginArray();
        for (const auto& e : v) JsonCodec<T>::Write(w, e);
        w.EndArray();
    }
    // A list member cannot be null; a null list reads as an empty one.
    static void Read(const JsonValue& j, std::vector<T, A>& v) {
        if (!j.is_null() && !j.is_array()) detail::FailRead("an array", j);
        std::vector<T, A> out;
        if (j.is_array()) {
            out.reserve(j.size());
            for (const auto& e : j) {
                T value{};
                JsonCodec<T>::Read(e, value);
                out.push_back(std::move(value));
            }
        }
        v = std::move(out);
    }
};

namespace detail {

template <class K>
void WriteKey(JsonWriter& w, const K& key) {
    if constexpr (std::is_same_v<K, std::string>) {
        w.Key(key);
    } else {
        // Digits need no escape: the key goes in its written form at once.
        char buf[28] = {'"'};
        auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf - 2, static_cast<std::conditional_t<std::is_enum_v<K>, long long, K>>(key));
        *end++ = '"';
        *end++ = ':';
        w.WrittenKey(std::string_view(buf, static_cast<std::size_t>(end - buf)));
    }
}

template <class K>
K ReadKey(const std::string& text) {
    if constexpr (std::is_same_v<K, std::string>) {
        return text;
    } else {
        using N = std::conditional_t<std::is_enum_v<K>, long long, K>;
        N n{};
        auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
        if (ec != std::errc{} || end != text.data() + text.size() || text.empty())
            throw JsonReadError("the key \"" + text + "\" is not a number of the key's type");
        return static_cast<K>(n);
    }
}

/// Dictionaries: a JSON object, keys as decimal text, in the dictionary's order.
template <class Map, class K, class V>
struct DictionaryCodec {
    static constexpr JsonKind kind = JsonKind::Dictionary;
    static void Write(JsonWriter& w, const Map& m) {
        w.BeginObject();
        for (const auto& [key, value] : m) {
            WriteKey(w, key);
            JsonCodec<V>::Write(w, value);
        }
        w.EndObject();
    }
    static void Read(const JsonValue& j, Map& m) {
        if (!j.is_null() && !j.is_object()) FailRead("an object", j);
        Map out;
        if (j.is_object()) {
            for (const auto& item : j.items()) {
                V value{};
                JsonCodec<V>::Read(item.value(), value);
                Insert(out, ReadKey<K>(item.key()), std::move(value));
            }
        }
        m = std::move(out);
    }
    static void Insert(Map& m, K key, V value) {
        if constexpr (requires { m.Set(std::move(key), std::move(value)); }) m.Set(std::move(key), std::move(value));
        else m.insert_or_assign(std::move(key), std::move(value));
    }
};

}  // namespace detail

template <class K, class V>
struct JsonCodec<NuvoFramework::OrderedMap<K, V>> : detail::DictionaryCodec<NuvoFramework::OrderedMap<K, V>, K, V> {};
template <class K, class V, class C, class A>
struct JsonCodec<std::map<K, V, C, A>> : detail::DictionaryCodec<std::map<K, V, C, A>, K, V> {};

/// Classes with a member list: a JSON object of their members.
template <class T>
requires(JsonOwnFields<T> || JsonOuterFields<T>)
struct JsonCodec<T> {
    static constexpr JsonKind kind = JsonKind::Object;
    static const RecordFields<T>& Fields() {
        if constexpr (JsonOwnFields<T>) return T::JsonFields();
        else return JsonExternalFields<T>::Get();
    }
    static void Write(JsonWriter& w, const T& v) {
        if constexpr (JsonOuterFields<T>) {
            if (auto convert = JsonConverters::Find<T>()) {
                (*convert)(w, v);
                return;
            }
        }
        Fields().Write(w, v);
    }
    // A null object reads as a fresh one: the member has no null.
    static void Read(const JsonValue& j, T& v) {
        if (j.is_null()) {
            v = T{};
            return;
        }
        if (!j.is_object()) detail::FailRead("an object", j);
        Fields().Read(j, v);
    }
};

}  // namespace data
