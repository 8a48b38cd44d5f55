#pragma once
#include <optional>
#include <string>

#include "data/persistence/LocalDataBase.h"

/// Maps the save records to and from the cloud dictionary (record class name to the
/// record's JSON text).
class ILocalAndCloudAdapter {
public:
    virtual ~ILocalAndCloudAdapter() = default;
    /// The JSON text of the whole dictionary.
    virtual std::string AllToCloud() const = 0;
    /// Makes the dictionary read from `json` the whole dictionary. A text that is not
    /// such a dictionary leaves the old one and gives false.
    virtual bool AllToLocal(const std::string& json) = 0;
    /// Stores the record's JSON under its class name, adding or replacing.
    virtual void LocalItemToCloud(const LocalDataBase& record) { LocalItemTextToCloud(record.RecordName(), record.ToJson()); }
    /// The same with the record's JSON already made (the save makes it once for both).
    virtual void LocalItemTextToCloud(const std::string& className, const std::string& json) = 0;
    /// The stored JSON of the record class named `className`, if any. Safe from worker
    /// threads while nothing writes.
    virtual std::optional<std::string> CloudItemToLocal(const std::string& className) const = 0;
};
