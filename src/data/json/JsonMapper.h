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
    /// One allocation, the text's own: the text is written in a buffer the thread keeps.
    template <class T>
    static std::string ToJson(const T& value) {
        const Scratch scratch;
        JsonCodec<T>::Write(scratch.writer, value);
        return std::string(scratch.writer.Text());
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

private:
    /// The thread's writer with the room its texts took before; a text begun while it is
    /// taken (a converter's own) gets a writer of its own.
    class Scratch {
    public:
        Scratch();
        ~Scratch();
        Scratch(const Scratch&) = delete;
        Scratch& operator=(const Scratch&) = delete;

    private:
        std::optional<JsonWriter> _own;

    public:
        JsonWriter& writer;
    };
};

}  // namespace data
