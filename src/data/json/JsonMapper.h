#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "data/json/JsonCodec.h"
#include "data/persistence/RecordFields.h"

namespace data {

/// Objects to JSON text and back, through each class's member list. Safe from several
/// threads at once.
class JsonMapper {
public:
    template <class T>
    static std::string ToJson(const T& value) {
        JsonWriter w;
        JsonCodec<T>::Write(w, value);
        return w.Take();
    }

    /// Nothing for an empty text or the single value null. Throws `JsonReadError` for a
    /// text that is not JSON, or not JSON of `T`'s shape.
    template <class T>
    static std::optional<T> ToObject(std::string_view text) {
        std::optional<JsonValue> j = Parse(text);
        if (!j || j->is_null()) return std::nullopt;
        T value{};
        JsonCodec<T>::Read(*j, value);
        return value;
    }

    /// Nothing for an empty (blank) text; throws `JsonReadError` when it is not JSON.
    static std::optional<JsonValue> Parse(std::string_view text);
};

}  // namespace data
