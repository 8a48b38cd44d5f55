#pragma once
#include <string>

#include "data/json/JsonMapper.h"
#include "engine/core/TypeName.h"

namespace NuvoFramework::Persistent {

/// The base of every save record. A record keeps its saved state in public members
/// listed once in its `JsonFields`, has a constructor that gives every member its
/// first-run value, and derives through `LocalDataRecord<Itself>`.
class LocalDataBase {
public:
    virtual ~LocalDataBase() = default;

    /// Marks the record changed; the next save pass writes it.
    virtual void SaveFlag();
    /// Writes the record now when it is marked changed, and returns once the file is on
    /// disk. A write that fails leaves the mark, so the next pass tries again; only the
    /// first failure in a row is logged.
    virtual void SaveImmit();
    /// The save pass's form: when marked changed, hands the record's text to the writers
    /// on the thread pool and clears the mark; a write that fails there marks the record
    /// again (seen at its next pass).
    virtual void SaveQueued();

    /// The simple name of the record class: it names the record file and the cloud
    /// entry, so it must never change.
    virtual const std::string& RecordName() const = 0;
    virtual std::string ToJson() const = 0;

protected:
    LocalDataBase() = default;
    LocalDataBase(const LocalDataBase&) = default;
    LocalDataBase& operator=(const LocalDataBase&) = default;

    bool isCanSave = false;  // never saved: only the members of `JsonFields` are
};

/// What every record class derives from: supplies its name and its JSON.
template <class M>
class LocalDataRecord : public LocalDataBase {
public:
    const std::string& RecordName() const override {
        static const std::string name = engine::SimpleTypeName<M>();
        return name;
    }
    std::string ToJson() const override { return data::JsonMapper::ToJson(static_cast<const M&>(*this)); }
};

}  // namespace NuvoFramework::Persistent

using NuvoFramework::Persistent::LocalDataBase;
