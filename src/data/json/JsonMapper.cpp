/*
 * Parses text for the mapper, reports values of the wrong shape, and lends out one writer per
 * thread.
 */
#include "data/json/JsonMapper.h"

#include "engine/core/JsonParse.h"

namespace data {

namespace detail {
// Does not return. Invalid UTF-8 is replaced, so dump cannot throw its own error; objects and
// arrays are named by type only.
void FailRead(const char* wanted, const JsonValue& got) {
    const std::string found = got.is_primitive() ? got.dump(-1, ' ', false, nlohmann::detail::error_handler_t::replace).substr(0, 40)
                                                 : std::string(got.type_name());
    throw JsonReadError(std::string("expected ") + wanted + ", found " + found);
}
}  // namespace detail

namespace {
thread_local JsonWriter t_writer;
thread_local bool t_writerTaken = false;

JsonWriter& TakeWriter(std::optional<JsonWriter>& own) {
    if (!t_writerTaken) {
        t_writerTaken = true;
        return t_writer;
    }
    return own.emplace();
}
}  // namespace

// _own is declared before writer, so it already exists when TakeWriter fills it.
JsonMapper::Scratch::Scratch() : writer(TakeWriter(_own)) {}

JsonMapper::Scratch::~Scratch() {
    // With a writer of its own, the thread's writer still belongs to an outer text.
    if (_own) return;
    t_writer.Clear();
    t_writerTaken = false;
}

std::optional<JsonValue> JsonMapper::Parse(std::string_view text) {
    if (text.find_first_not_of(" \t\r\n") == std::string_view::npos) return std::nullopt;
    JsonValue j = engine::ParseJsonOrDiscarded<JsonValue>(text);
    if (j.is_discarded()) throw JsonReadError("not JSON text");
    return j;
}

}  // namespace data
