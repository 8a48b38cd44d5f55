/*
 * Gives code that knows no row class access to any table built on ConfigRow. The virtual calls of
 * ITable are forwarded to the static functions and columns of Row. Rows pass through as untyped
 * pointers, so a pointer handed in must point at a Row, which the casts cannot check.
 */
#pragma once
#include "config/ITable.h"

namespace config {

/// The `ITable` of a row class built on `ConfigRow`.
template <class Row>
class TableAccess final : public ITable {
public:
    const std::string& Name() const override { return Row::ConfigName(); }
    const std::type_info& RowType() const override { return typeid(Row); }
    std::vector<ColumnInfo> Columns() const override {
        std::vector<ColumnInfo> out;
        for (auto& f : Row::ConfigColumns()) out.push_back({f.Name(), f.Kind()});
        return out;
    }
    // The shared pointer to void still destroys the object as a Row.
    std::shared_ptr<void> MakeRow() const override { return std::make_shared<Row>(); }
    std::optional<FieldValue> Read(const void* row, std::string_view column) const override {
        return Row::ConfigColumns().Read(*static_cast<const Row*>(row), column);
    }
    bool Write(void* row, std::string_view column, FieldValue value) const override {
        return Row::ConfigColumns().Write(*static_cast<Row*>(row), column, std::move(value));
    }
    const void* GetConfigByID(int aID) const override { return Row::GetConfigByID(aID); }
    std::vector<const void*> ConfigList() const override {
        auto& list = Row::ConfigList();
        return {list.begin(), list.end()};
    }
    int IdOf(const void* row) const override { return static_cast<const Row*>(row)->ID; }
};

}  // namespace config

namespace config {

/// The one `ITable` of each row class.
template <class Row>
inline const TableAccess<Row> tableAccess{};

}  // namespace config
