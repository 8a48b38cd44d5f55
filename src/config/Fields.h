#pragma once
#include <initializer_list>
#include <optional>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "config/FieldValue.h"

namespace config {

namespace detail {
template <class Row, class Value>
struct MemberOf;
template <class Row, class... T>
struct MemberOf<Row, std::variant<T...>> {
    using type = std::variant<T Row::*...>;
};
}  // namespace detail

/// One named member of a record class: its name, its kind (the index of its type among
/// `Value`'s alternatives) and typed access. Parsing, by-name reads and writes and any
/// mapping of a record (CSV cells, JSON) are built on `Visit`.
template <class Row, class Value = FieldValue>
class Field {
public:
    template <class T>
    constexpr Field(std::string_view name, T Row::*member) : _name(name), _member(member) {}
    /// A member that the row inherits (columns that several tables share).
    template <class T, class Base>
    requires(std::is_base_of_v<Base, Row> && !std::is_same_v<Base, Row>) constexpr Field(std::string_view name,
                                                                                         T Base::*member)
        : _name(name), _member(static_cast<T Row::*>(member)) {}

    constexpr std::string_view Name() const { return _name; }
    constexpr std::size_t KindIndex() const { return _member.index(); }
    constexpr FieldKind Kind() const requires std::is_same_v<Value, FieldValue> {
        return static_cast<FieldKind>(_member.index());
    }

    /// Calls `f` with a reference to the member of `row`, typed as declared.
    template <class R, class F>
    requires std::is_same_v<std::remove_const_t<R>, Row>
    decltype(auto) Visit(R& row, F&& f) const {
        return std::visit([&](auto m) -> decltype(auto) { return f(row.*m); }, _member);
    }

    Value Get(const Row& row) const {
        return Visit(row, [](const auto& v) -> Value { return v; });
    }
    /// False, and the row unchanged, when `value` holds another kind than the member.
    bool Set(Row& row, Value value) const {
        return Visit(row, [&](auto& v) {
            using T = std::remove_reference_t<decltype(v)>;
            auto* given = std::get_if<T>(&value);
            if (!given) return false;
            v = std::move(*given);
            return true;
        });
    }
    /// The member itself when it has type `T`, else null.
    template <class T>
    const T* As(const Row& row) const {
        auto* m = std::get_if<T Row::*>(&_member);
        return m ? &(row.**m) : nullptr;
    }

private:
    std::string_view _name;
    typename detail::MemberOf<Row, Value>::type _member;
};

/// The members of a record class in declaration order.
template <class Row, class Value = FieldValue>
class Fields {
public:
    Fields(std::initializer_list<Field<Row, Value>> fields) : _fields(fields) {}
    /// The parts one after the other (a table's own columns around a shared block).
    Fields(std::initializer_list<std::vector<Field<Row, Value>>> parts) {
        for (auto& part : parts) _fields.insert(_fields.end(), part.begin(), part.end());
    }

    const Field<Row, Value>* Find(std::string_view name) const {
        for (auto& f : _fields)
            if (f.Name() == name) return &f;
        return nullptr;
    }
    std::optional<Value> Read(const Row& row, std::string_view name) const {
        if (auto* f = Find(name)) return f->Get(row);
        return std::nullopt;
    }
    /// False when no member has that name or the value is of another kind.
    bool Write(Row& row, std::string_view name, Value value) const {
        auto* f = Find(name);
        return f && f->Set(row, std::move(value));
    }

    std::size_t size() const { return _fields.size(); }
    const Field<Row, Value>& operator[](std::size_t i) const { return _fields[i]; }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<Field<Row, Value>> _fields;
};

}  // namespace config

/// `HD_FIELD(Name)` inside a class that names itself `Self`: the member `Name`, named "Name".
#define HD_FIELD(member) ::config::Field<Self>(#member, &Self::member)
