#pragma once
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "config/FieldValue.h"

namespace config {

/// A column as the registry lists it.
struct ColumnInfo {
    std::string_view name;
    FieldKind kind;
    bool operator==(const ColumnInfo&) const = default;
};

/// A config table reached by its row class's simple name (the remote row override and
/// the localized texts use it). Row pointers handed in must be rows of `RowType()`.
class ITable {
public:
    virtual ~ITable() = default;
    virtual const std::string& Name() const = 0;
    virtual const std::type_info& RowType() const = 0;
    /// The columns with names and kinds in declaration order.
    virtual std::vector<ColumnInfo> Columns() const = 0;
    /// A new empty row, owned by the caller; it never enters the table.
    virtual std::shared_ptr<void> MakeRow() const = 0;
    /// A column of `row` by name; nothing when the table has no such column.
    virtual std::optional<FieldValue> Read(const void* row, std::string_view column) const = 0;
    /// False when the table has no such column or `value` is of another kind.
    virtual bool Write(void* row, std::string_view column, FieldValue value) const = 0;
    /// The table's `GetConfigByID` (logs a missing id, gives null).
    virtual const void* GetConfigByID(int aID) const = 0;
    /// The rows of `ConfigList`, in its order.
    virtual std::vector<const void*> ConfigList() const = 0;
    virtual int IdOf(const void* row) const = 0;
};

/// `row` as a `Row` when the table holds rows of that type, else null.
template <class Row>
const Row* RowAs(const ITable& table, const void* row) {
    return table.RowType() == typeid(Row) ? static_cast<const Row*>(row) : nullptr;
}

}  // namespace config
