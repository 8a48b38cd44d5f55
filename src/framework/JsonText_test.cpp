/*
 * Checks that text with broken UTF-8 still becomes parseable JSON and is reported under the
 * caller's name, while valid text passes unchanged and unreported.
 */
#include "framework/JsonText.h"

#include <gtest/gtest.h>

#include "engine/testing/EngineTest.h"

namespace {

class JsonTextTest : public engine::testing::EngineTest {};

TEST_F(JsonTextTest, BadBytesAreReplacedAndNamedInsteadOfThrowing) {
    struct Case {
        std::string text;
        const char* json;
        bool logged;
    };
    // The clean texts stand first: nothing clears the log between rounds, so a line from a bad
    // text would still be found later.
    const Case cases[] = {
        {"gem.60", R"(["gem.60"])", false},
        {"宝石", R"(["宝石"])", false},
        {"gem\xff.60", "[\"gem\xEF\xBF\xBD.60\"]", true},
        {"\xe5\xae", "[\"\xEF\xBF\xBD\"]", true},  // a sequence cut short
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        nlohmann::json ids = nlohmann::json::array({c.text});
        EXPECT_EQ(JsonText::Dump(ids, "the product ids"), c.json);
        EXPECT_EQ(Logged("the product ids: a text is not valid UTF-8"), c.logged);
        EXPECT_NO_THROW(nlohmann::json::parse(JsonText::Dump(ids, "again")));
    }
    nlohmann::ordered_json keyed;
    // Object keys are written as strings too, so they need the same replacement.
    keyed["bad\x80key"] = 1;
    EXPECT_NO_THROW(nlohmann::json::parse(JsonText::Dump(keyed, "a key")));
}

}  // namespace
