#pragma once
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/json/JsonCodec.h"

namespace data {

/// Members with the ignore mark stay out of the JSON both ways.
enum class FieldMark { Saved, Ignore };

/// One member of a JSON-mapped class: its name in JSON (the member's own name), its
/// kind, the member itself and the ignore mark. Reading and writing follow from the
/// member's type through `JsonCodec`.
template <class Row>
class RecordField {
public:
    template <class T>
    RecordField(std::string_view name, T Row::*member, FieldMark mark = FieldMark::Saved)
        : _name(name),
          _key(JsonWriter::KeyText(name)),
          _kind(JsonCodec<T>::kind),
          _mark(mark),
          _access(std::make_shared<Access<T>>(member)) {}

    std::string_view Name() const { return _name; }
    JsonKind Kind() const { return _kind; }
    bool Ignored() const { return _mark == FieldMark::Ignore; }
    /// The name as written before the member's value, made once.
    std::string_view WrittenKey() const { return _key; }

    void Write(JsonWriter& w, const Row& row) const { _access->Write(w, row); }
    void Read(const JsonValue& j, Row& row) const { _access->Read(j, row); }

private:
    struct AccessBase {
        virtual ~AccessBase() = default;
        virtual void Write(JsonWriter& w, const Row& row) const = 0;
        virtual void Read(const JsonValue& j, Row& row) const = 0;
    };
    template <class T>
    struct Access final : AccessBase {
        explicit Access(T Row::*m) : member(m) {}
        void Write(JsonWriter& w, const Row& row) const override { JsonCodec<T>::Write(w, row.*member); }
        void Read(const JsonValue& j, Row& row) const override { JsonCodec<T>::Read(j, row.*member); }
        T Row::*member;
    };

    std::string_view _name;
    std::string _key;
    JsonKind _kind;
    FieldMark _mark;
    std::shared_ptr<const AccessBase> _access;
};

/// The members of a JSON-mapped class in declaration order, which is the order written.
/// Reading matches JSON members by exact name: members the class lacks are skipped, and
/// members the JSON lacks keep the values the constructor gave them.
template <class Row>
class RecordFields {
public:
    RecordFields(std::initializer_list<RecordField<Row>> fields) : _fields(fields) {}

    void Write(JsonWriter& w, const Row& row) const {
        w.BeginObject();
        for (const auto& f : _fields) {
            if (f.Ignored()) continue;
            w.WrittenKey(f.WrittenKey());
            f.Write(w, row);
        }
        w.EndObject();
    }
    /// Throws `JsonReadError` naming the member path of the first value of a wrong shape.
    void Read(const JsonValue& object, Row& row) const {
        for (const auto& f : _fields) {
            if (f.Ignored()) continue;
            auto it = object.find(f.Name());
            if (it == object.end()) continue;
            try {
                f.Read(*it, row);
            } catch (const JsonReadError& e) {
                throw JsonReadError(std::string(f.Name()) + ": " + e.what());
            }
        }
    }

    const RecordField<Row>* Find(std::string_view name) const {
        for (const auto& f : _fields)
            if (f.Name() == name) return &f;
        return nullptr;
    }
    std::size_t size() const { return _fields.size(); }
    auto begin() const { return _fields.begin(); }
    auto end() const { return _fields.end(); }

private:
    std::vector<RecordField<Row>> _fields;
};

}  // namespace data

/// Inside a class that names itself `Self`: its member list, declared once.
#define HD_JSON_FIELDS(...)                                                  \
    static const ::data::RecordFields<Self>& JsonFields() {                  \
        static const ::data::RecordFields<Self> jsonFields{__VA_ARGS__};     \
        return jsonFields;                                                   \
    }
/// The member `Name`, named "Name" in JSON.
#define HD_JSON_FIELD(member) ::data::RecordField<Self>(#member, &Self::member)
/// The member `Name` with the ignore mark.
#define HD_JSON_IGNORED(member) ::data::RecordField<Self>(#member, &Self::member, ::data::FieldMark::Ignore)
