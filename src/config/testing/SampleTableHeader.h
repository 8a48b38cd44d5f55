#pragma once
#include <fstream>
#include <string>

#include "engine/testing/SampleData.h"

namespace config::testing {

/// The three header rows of the sample table `table` (under HD_DATA_DIR's "csv/"), lines
/// ended with "\n", for a test's own rows to follow.
inline std::string SampleHeader(const std::string& table) {
    std::ifstream in(engine::testing::SampleDataDir() + "/csv/" + table + ".csv");
    std::string rows, line;
    for (int i = 0; i < 3 && std::getline(in, line); ++i) {
        // Rows added after it end in "\n" alone: a table ends its lines one way.
        if (line.ends_with('\r')) line.pop_back();
        rows += line + "\n";
    }
    return rows;
}

}  // namespace config::testing
