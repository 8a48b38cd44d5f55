/*
 * Holds both parsers to nlohmann's own as the reference, so the expected side is computed at run
 * time instead of being written out by hand. Texts the library takes are read by both sides and
 * compared as trees by `SameTree`; texts it refuses must give the same error message, or a
 * discarded value. The last test applies the same comparison to the JSON files of the sample data.
 */
#include "engine/core/JsonParse.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/testing/SampleData.h"

namespace engine {
namespace {

using nlohmann::json;
using nlohmann::ordered_json;

// Equal values are not enough: 1, 1u and 1.0 compare equal, and a component reading a
// setting may care which kind it got.
template <class Json>
::testing::AssertionResult SameTree(const Json& a, const Json& b, const std::string& at = "/") {
    // Kinds come first: the tests below ask only `a` what it is, and `b` is then known to be the
    // same.
    if (a.type() != b.type()) return ::testing::AssertionFailure() << "kinds differ at " << at;
    if (a.is_object()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "member counts differ at " << at;
        auto ib = b.begin();
        // Equal sizes keep `ib` from running past its end. Walking both in step also compares
        // member order, which matters for `ordered_json`.
        for (auto ia = a.begin(); ia != a.end(); ++ia, ++ib) {
            if (ia.key() != ib.key()) return ::testing::AssertionFailure() << "keys differ at " << at;
            // The path grows with the descent: a difference in the second text's "c" is reported
            // at "/a/c/".
            if (auto r = SameTree(ia.value(), ib.value(), at + ia.key() + "/"); !r) return r;
        }
        return ::testing::AssertionSuccess();
    }
    if (a.is_array()) {
        if (a.size() != b.size()) return ::testing::AssertionFailure() << "lengths differ at " << at;
        for (std::size_t i = 0; i < a.size(); ++i)
            if (auto r = SameTree(a[i], b[i], at + std::to_string(i) + "/"); !r) return r;
        return ::testing::AssertionSuccess();
    }
    // -0.0 equals 0.0 under `!=`, so only the sign bit tells them apart.
    if (a.is_number_float() && std::signbit(a.template get<double>()) != std::signbit(b.template get<double>()))
        return ::testing::AssertionFailure() << "signs differ at " << at;
    if (a != b) return ::testing::AssertionFailure() << "values differ at " << at << ": " << a.dump() << " " << b.dump();
    return ::testing::AssertionSuccess();
}

TEST(ParseJson, ReadsEveryTextTheLibraryTakesAsTheLibraryDoes) {
    const std::vector<std::string> texts = {
        R"({"name":"Root","children":[{"components":[{"type":"Image","enabled":false}]}],"layer":5})",
        R"({"b":1,"a":{"d":[],"c":{}},"b":[true,false,null]})",  // a later duplicate wins
        " \t\r\n[ 1 , -2 , 3.5 , -0 , 0 , -0.0 , 1e3 , 2E-2 , 1.5e+2 ] \n",
        "[18446744073709551615, 18446744073709551616, -9223372036854775808, -9223372036854775809]",
        "[123456789012345678901234567890, 0.1, 5e-324, 2.2250738585072014e-308]",
        R"(["tab\tquote\" slash\/ back\\ \b\f\n\r", "", "\u00e9\ud83d\ude00", "\u0000"])",
        "{\"名前\":\"家を守る\",\"emoji\":\"\xF0\x9F\x98\x80\",\"e\":\"\xC3\xA9\"}",
        "\xEF\xBB\xBF{\"bom\":true}",
        "\"just a string\"", "42", "-7", "true", "null",
        std::string(300, '[') + std::string(300, ']'),  // deeper than we recurse
    };
    for (const std::string& text : texts) {
        // Cut to 80 bytes so that the nested text of 600 brackets does not flood a failure
        // message.
        SCOPED_TRACE(text.substr(0, 80));
        EXPECT_TRUE(SameTree(ParseJson<json>(text), json::parse(text)));
        EXPECT_TRUE(SameTree(ParseJson<ordered_json>(text), ordered_json::parse(text)));
        EXPECT_TRUE(SameTree(ParseJsonOrDiscarded<json>(text), json::parse(text)));
    }
}

TEST(ParseJson, ARefusedTextThrowsTheLibrarysErrorOrIsDiscarded) {
    // The byte strings are malformed UTF-8: an overlong form, an encoded surrogate, a value above
    // U+10FFFF and a sequence cut short. The text with a null byte needs its length of 5, or it
    // would end at that byte.
    const std::vector<std::string> texts = {
        "", "   ", "{", "[1,]", R"({"a":1,})", R"({"a" 1})", R"({a:1})", "[1 2]", "1 2", "01", "1.", ".5", "+1",
        "-", "1e", "1e+", "tru", "nul", "falsey", "\"abc", R"("\x")", R"("\u12")", R"("\udc00")",
        "\"\x01\"", "\"\xC0\xAF\"", "\"\xED\xA0\x80\"", "\"\xF4\x90\x80\x80\"", "\"\xE2\x82\"", "\xEF\xBB{}",
        std::string("[1,\0]", 5), "[1e400]",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        std::string expected;
        // The library goes first, as its message is the expectation. A text it takes does not
        // belong in this list and fails the test here.
        try {
            const json taken = json::parse(text);
            ADD_FAILURE() << "the library takes it: " << taken.dump();
        } catch (const json::exception& e) {
            // Caught as the base class because 1e400 is refused as out of range, not as a parse
            // error.
            expected = e.what();
        }
        try {
            const json taken = ParseJson<json>(text);
            ADD_FAILURE() << "taken: " << taken.dump();
        } catch (const json::exception& e) {
            EXPECT_EQ(e.what(), expected);
        }
        EXPECT_TRUE(ParseJsonOrDiscarded<json>(text).is_discarded());
        EXPECT_TRUE(ParseJsonOrDiscarded<ordered_json>(text).is_discarded());
    }
}

TEST(ParseJson, OrderedValuesKeepTheTextsOrderAndADuplicateTakesTheFirstPlace) {
    // The second "b" also changes kind, from a number to an object, so the replacement must drop
    // the old value whole.
    const std::string text = R"({"b":1,"a":2,"b":{"x":[3]}})";
    const ordered_json j = ParseJson<ordered_json>(text);
    EXPECT_EQ(j.dump(), R"({"b":{"x":[3]},"a":2})");
    EXPECT_EQ(j.dump(), ordered_json::parse(text).dump());
}

TEST(ParseJson, EveryJsonFileOfTheSampleDataReadsAsTheLibraryReadsIt) {
    int files = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(testing::SampleDataDir())) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        // Binary mode hands the parsers the file's bytes with no newline translation.
        std::ifstream in(entry.path(), std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        const json expected = json::parse(text.str(), nullptr, false);
        // Files the library itself refuses are left out and do not count towards the total below.
        if (expected.is_discarded()) continue;
        ++files;
        EXPECT_TRUE(SameTree(ParseJson<json>(text.str()), expected)) << entry.path();
    }
    // Without this floor the test would pass on a directory where nothing was found.
    EXPECT_GT(files, 100);
}

}  // namespace
}  // namespace engine
