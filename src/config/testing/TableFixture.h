#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "config/ITable.h"

namespace config::testing {

/// A cell for a column of `kind` that no other seed gives, and the value it must read as.
inline std::pair<std::string, FieldValue> DistinctCell(FieldKind kind, int seed) {
    const std::string s = std::to_string(seed);
    switch (kind) {
        case FieldKind::Int:
            return {s, seed};
        case FieldKind::Long:
            return {std::to_string(5000000000LL + seed), 5000000000LL + seed};
        case FieldKind::Float:
            return {s + ".5", static_cast<float>(seed) + 0.5f};
        case FieldKind::Double:
            return {s + ".25", seed + 0.25};
        case FieldKind::String:
            return {"s" + s, "s" + s};
        case FieldKind::IntList:
            return {s + ";-" + s, IntList{seed, -seed}};
        case FieldKind::FloatList:
            return {s + ".25;-1.5", FloatList{static_cast<float>(seed) + 0.25f, -1.5f}};
        case FieldKind::StringList:
            return {"a" + s + ";b", StringList{"a" + s, "b"}};
        case FieldKind::IntIntMap: {
            IntIntMap m;
            m.Add(seed, -seed);
            m.Add(7, 8);
            return {s + "|-" + s + ";7|8", m};
        }
        case FieldKind::IntFloatMap: {
            IntFloatMap m;
            m.Add(seed, 0.25f);
            return {s + "|0.25", m};
        }
        case FieldKind::StringIntMap: {
            StringIntMap m;
            m.Add("k" + s, seed);
            return {"k" + s + "|" + s, m};
        }
    }
    return {};
}

/// Loads one row of distinct cells into `table` (through its row class's `SetString`) and
/// checks that every column reads its own cell with its own kind.
inline void ExpectEveryColumnReadsItsCell(const ITable& table, void (*setString)(std::string), int seedBase) {
    SCOPED_TRACE(table.Name());
    auto columns = table.Columns();
    ASSERT_FALSE(columns.empty());
    ASSERT_EQ(columns[0].kind, FieldKind::Int);
    std::string line;
    std::vector<FieldValue> expected;
    for (std::size_t c = 0; c < columns.size(); ++c) {
        auto [cell, value] = DistinctCell(columns[c].kind, seedBase + static_cast<int>(c));
        line += (c ? "," : "") + cell;
        expected.push_back(std::move(value));
    }
    setString("h\nh\nh\n" + line + "\n");
    const void* row = table.GetConfigByID(seedBase);
    ASSERT_NE(row, nullptr);
    for (std::size_t c = 0; c < columns.size(); ++c)
        EXPECT_EQ(table.Read(row, columns[c].name), expected[c]) << columns[c].name;
}

}  // namespace config::testing
