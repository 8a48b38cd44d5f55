/*
 * Runs ScaleTable over a list of texts and compares the whole output, with an empty string
 * expected where the table must be refused.
 */
#include "tools/tablescale/TableScaler.h"

#include <gtest/gtest.h>

namespace {

TEST(TableScaler, RepeatsTheDataRowsWithIdsOfTheirOwn) {
    struct Case {
        const char* text;
        int times;
        const char* scaled;
    };
    // In the first case the largest id is 7, so the copies add 8 and 16; in the second it is 1, so
    // the copy adds 2.
    const Case cases[] = {
        {"ID,A\nint,int\n编号,甲\n3,x\n7,\"a,b\"\n", 3,
         "ID,A\nint,int\n编号,甲\n3,x\n7,\"a,b\"\n11,x\n15,\"a,b\"\n19,x\n23,\"a,b\"\n"},
        // Line endings as written; a lone "\n" inside a "\r\n" file is cell text.
        {"ID\r\nint\r\nh\r\n1,a\nb\r\n", 2, "ID\r\nint\r\nh\r\n1,a\nb\r\n3,a\nb\r\n"},
        {"ID\nint\nh\n5\n", 1, "ID\nint\nh\n5\n"},
        {"ID\nint\nh\n", 4, "ID\nint\nh\n"},
        {"ID\nint\nh\nx1,a\n", 2, ""},
        {"ID\nint\nh\n2000000000,a\n", 2, ""},
    };
    for (const Case& c : cases) EXPECT_EQ(TableScaler::ScaleTable(c.text, c.times), c.scaled) << c.text;
}

}  // namespace
