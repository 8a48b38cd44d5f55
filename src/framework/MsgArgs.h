#pragma once
#include <any>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/core/Ref.h"

/// Reading a value-type argument that is not there (out of range, null, or the payload
/// was already dropped).
class MsgArgsMissingValue : public std::runtime_error {
public:
    explicit MsgArgsMissingValue(int index)
        : std::runtime_error("MsgArgs: no value at index " + std::to_string(index)) {}
};

namespace detail {
template <class T>
struct IsNullableArg : std::is_pointer<T> {};
template <class T>
struct IsNullableArg<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsNullableArg<engine::Ref<T>> : std::true_type {};
// A string is a reference in the game's messages: a missing one reads as null, which
// every handler treats as empty.
template <>
struct IsNullableArg<std::string> : std::true_type {};
}  // namespace detail

/// The payload of one message: an array of untyped values, valid only during the
/// broadcast that carries it (the bus drops the array right after the handlers ran).
/// Main thread only.
class MsgArgs {
public:
    using Array = std::vector<std::any>;

    MsgArgs() = default;
    /// Refers to `args` (not copied); null means no arguments.
    explicit MsgArgs(std::shared_ptr<Array> args) : args_(std::move(args)) {}
    /// Wraps a fresh array.
    explicit MsgArgs(Array values) : args_(std::make_shared<Array>(std::move(values))) {}

    /// The element at `nIndex`, or null when the index is outside the array or the
    /// array is absent. The pointer lives until the array is dropped.
    const std::any* Get(int nIndex) const;

    /// The element at `nIndex` as exactly a T. Pointers, `shared_ptr` and `Ref` read
    /// a missing element as null and a string reads it as empty; other value types
    /// throw `MsgArgsMissingValue`. An element
    /// of another type throws `std::bad_any_cast`.
    template <class T>
    T Get(int nIndex) const {
        const std::any* v = Get(nIndex);
        if (!v || !v->has_value()) {
            if constexpr (detail::IsNullableArg<T>::value) return T{};
            else throw MsgArgsMissingValue(nIndex);
        }
        return std::any_cast<T>(*v);
    }

    /// Drops the array; every read answers as absent from then on.
    void Dispose() { args_.reset(); }

    const std::shared_ptr<Array>& args() const { return args_; }

private:
    std::shared_ptr<Array> args_;
};
