/*
 * Pins down the exact text the mapper writes and what it accepts when reading. Sample holds a
 * member of each kind under test, and the cases change it, write it, compare the text and read it
 * back. Random numbers and damaged texts then cover what the fixed cases miss. The last tests
 * register converters in a process-wide table, so their fixture empties it after each test.
 */
#include "data/json/JsonMapper.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstring>
#include <functional>
#include <random>

#include "data/json/JsonExtraRegister.h"
#include "data/json/JsonValueTypes.h"
#include "data/json/JsonWriter.h"
#include "data/persistence/LocalDataBase.h"
#include "engine/testing/EngineTest.h"

namespace {

using data::JsonMapper;
using data::JsonReadError;
using ::testing::HasSubstr;
using ::testing::Not;

// The values differ from the positions 0 and 1, so a written 5 shows that the underlying number is
// stored.
enum class Grade { Low = 1, High = 5 };

// The nested record: it appears alone, in a list and as a dictionary value. Equality is defaulted
// so that round trips can be compared whole.
struct Part {
    using Self = Part;
    int level = 1;
    std::string name;
    bool operator==(const Part&) const = default;
    HD_JSON_FIELDS(HD_JSON_FIELD(level), HD_JSON_FIELD(name))
};

// The order of the field list is the order of the written members, which the whole-text tests
// below depend on.
struct Sample {
    using Self = Sample;
    NuvoFramework::OrderedMap<int, long long> dic;
    float f = 0;
    double d = 0;
    std::string text;
    long long big = 0;
    unsigned int count = 0;
    bool flag = false;
    Grade grade = Grade::Low;
    std::vector<int> list;
    // Starts as an empty list, not as null, so a member missing from the text (still empty) can be
    // told from an explicit null (reset).
    std::optional<std::vector<int>> maybe = std::vector<int>{};
    NuvoFramework::OrderedMap<std::string, Part> parts;
    std::vector<Part> partList;
    Part single;
    // Takes part in the comparison but not in the text. Round trips still compare equal because no
    // case moves it from 7.
    int skipped = 7;
    bool operator==(const Sample&) const = default;
    HD_JSON_FIELDS(HD_JSON_FIELD(dic), HD_JSON_FIELD(f), HD_JSON_FIELD(d), HD_JSON_FIELD(text), HD_JSON_FIELD(big),
                   HD_JSON_FIELD(count), HD_JSON_FIELD(flag), HD_JSON_FIELD(grade), HD_JSON_FIELD(list),
                   HD_JSON_FIELD(maybe), HD_JSON_FIELD(parts), HD_JSON_FIELD(partList), HD_JSON_FIELD(single),
                   HD_JSON_IGNORED(skipped))
};

// One change to a fresh Sample and the piece of text it must produce.
struct WriteCase {
    const char* what;
    std::function<void(Sample&)> set;
    // Number cases end with the comma that follows the member, so "f":2, cannot match a longer
    // number such as 2.0.
    const char* json;  // the member as written
};

TEST(JsonMapperTest, WritesEachKindAndReadsItBack) {
    // The number cases sit on both sides of the switch to exponent form: floats change at 10^7 and
    // doubles at 10^15. A whole double keeps a .0 while a whole float does not.
    const WriteCase cases[] = {
        {"int to long dictionary", [](Sample& s) { s.dic.Set(100, 500); }, R"("dic":{"100":500})"},
        {"float half", [](Sample& s) { s.f = 0.5f; }, R"("f":0.5,)"},
        {"whole float", [](Sample& s) { s.f = 2; }, R"("f":2,)"},
        {"float tenth", [](Sample& s) { s.f = 0.1f; }, R"("f":0.1,)"},
        {"negative float", [](Sample& s) { s.f = -1234.5678f; }, R"("f":-1234.5677,)"},
        {"whole double", [](Sample& s) { s.d = 2; }, R"("d":2.0,)"},
        {"double tenth", [](Sample& s) { s.d = 0.1; }, R"("d":0.1,)"},
        {"large double", [](Sample& s) { s.d = 1e300; }, R"("d":1E+300,)"},
        {"whole double below the exponent form", [](Sample& s) { s.d = 100000; }, R"("d":100000.0,)"},
        {"15 whole digits", [](Sample& s) { s.d = 123456789012345.0; }, R"("d":123456789012345.0,)"},
        {"double from 10^15", [](Sample& s) { s.d = 1e15; }, R"("d":1E+15,)"},
        {"double exponent", [](Sample& s) { s.d = 1e20; }, R"("d":1E+20,)"},
        {"double exponent with digits", [](Sample& s) { s.d = -1.5e20; }, R"("d":-1.5E+20,)"},
        {"small double", [](Sample& s) { s.d = 0.0001; }, R"("d":0.0001,)"},
        {"tiny double", [](Sample& s) { s.d = 1.25e-5; }, R"("d":1.25E-05,)"},
        {"whole float below the exponent form", [](Sample& s) { s.f = 100000; }, R"("f":100000,)"},
        {"float of thousandths", [](Sample& s) { s.f = -0.125f; }, R"("f":-0.125,)"},
        {"float of seven digits", [](Sample& s) { s.f = 123456.5f; }, R"("f":123456.5,)"},
        {"float thousandth", [](Sample& s) { s.f = 0.001f; }, R"("f":0.001,)"},
        {"double of thousandths", [](Sample& s) { s.d = 1234.567; }, R"("d":1234.567,)"},
        {"double sum", [](Sample& s) { s.d = 0.1 + 0.2; }, R"("d":0.30000000000000004,)"},
        {"float from 10^7", [](Sample& s) { s.f = 1e7f; }, R"("f":1E+07,)"},
        {"Chinese text", [](Sample& s) { s.text = "金币"; }, R"("text":"\u91D1\u5E01")"},
        {"escaped text", [](Sample& s) { s.text = "a\"b\\c/\n\t\b\f\r\x01\x7F"; },
         R"("text":"a\"b\\c/\n\t\b\f\r\u0001\u007F")"},
        {"text beyond 16 bits", [](Sample& s) { s.text = "\xF0\x9F\x98\x80"; }, R"("text":"\uD83D\uDE00")"},
        {"long beyond int", [](Sample& s) { s.big = 5000000000LL; }, R"("big":5000000000)"},
        {"negative long", [](Sample& s) { s.big = -9223372036854775807LL - 1; }, R"("big":-9223372036854775808)"},
        {"unsigned", [](Sample& s) { s.count = 4000000000u; }, R"("count":4000000000)"},
        {"bool", [](Sample& s) { s.flag = true; }, R"("flag":true)"},
        {"enumeration", [](Sample& s) { s.grade = Grade::High; }, R"("grade":5)"},
        {"list", [](Sample& s) { s.list = {3, 1, 2}; }, R"("list":[3,1,2])"},
        {"null list", [](Sample& s) { s.maybe.reset(); }, R"("maybe":null)"},
        {"string-keyed records in order", [](Sample& s) {
             // Set in the order z, a, so sorted output would fail the case.
             s.parts.Set("z", {2, "b"});
             s.parts.Set("a", {3, ""});
         }, R"("parts":{"z":{"level":2,"name":"b"},"a":{"level":3,"name":""}})"},
        {"list of records", [](Sample& s) { s.partList = {{4, "x"}}; }, R"("partList":[{"level":4,"name":"x"}])"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Sample s;
        c.set(s);
        const std::string json = JsonMapper::ToJson(s);
        EXPECT_THAT(json, HasSubstr(c.json));
        EXPECT_THAT(json, Not(HasSubstr("skipped")));
        // Compares every member, so a change that leaks into another member while reading is
        // caught too.
        EXPECT_EQ(JsonMapper::ToObject<Sample>(json), s);
    }
}

// The significant digits of a number's text: no sign, point, exponent or outer zeros.
std::string SignificantDigits(std::string_view text) {
    // Drops the exponent first, or its digits would be counted: 1.25E-05 becomes 1.25 and then
    // 125.
    text = text.substr(0, text.find_first_of("eE"));
    std::string digits;
    for (char c : text)
        if (c >= '0' && c <= '9') digits += c;
    // A text of zeros has no other digit and the search gives npos; the minimum turns that into
    // erasing the whole string.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
    // For an empty string npos + 1 wraps to 0, and erasing from 0 is harmless. Otherwise the
    // trailing zeros go: 1000000 from 100000.0 becomes 1.
    digits.erase(digits.find_last_not_of('0') + 1);
    return digits;
}

// Writes one number, reads it back for equality, and compares its digits with the shortest ones
// the standard library finds. Takes finite values only.
template <class T>
void ExpectShortestAndExact(T value) {
    data::JsonWriter w;
    // A float must go through Float, since the same value as a double needs more digits: 0.1f
    // would no longer be 0.1.
    if constexpr (sizeof(T) > 4) w.Double(value);
    else w.Float(value);
    const std::string text(w.Text());
    SCOPED_TRACE(text);
    T back{};
    // Stops here when the text does not parse, as back would then hold no result to compare.
    ASSERT_EQ(std::from_chars(text.data(), text.data() + text.size(), back).ec, std::errc{});
    EXPECT_EQ(back, value);
    char shortest[64];
    // Without a precision argument to_chars gives the fewest digits that read back exactly. The
    // layouts differ, 1E+20 against 1e+20, so only the digits are compared.
    const auto end = std::to_chars(shortest, shortest + sizeof shortest, value, std::chars_format::scientific).ptr;
    EXPECT_EQ(SignificantDigits(text), SignificantDigits(std::string_view(shortest, end - shortest)));
}

// Numbers with few decimals take a quicker way than the others; both give the value's
// shortest digits, and read back as the value.
TEST(JsonMapperTest, NumbersAreWrittenInTheirShortestDigits) {
    // The fixed seed gives the same numbers on each run, so a failure can be repeated.
    std::mt19937_64 rng(99);
    for (int i = 0; i < 20000; ++i) {
        // Odd rounds stay below 10^9 thousandths and even rounds below 10^15, giving values under
        // 10^6 and 10^12. Both lie below the exponent form of a double.
        const auto thousandths = static_cast<double>(rng() % (i % 2 ? 1000000000ULL : 1000000000000000ULL));
        const double sign = rng() % 2 ? 1 : -1;
        ExpectShortestAndExact(static_cast<float>(sign * thousandths / 1000));
        ExpectShortestAndExact(sign * thousandths / 1000);
        // The small addend moves smaller values off the three-decimal grid; near 10^12 it is below
        // a double's spacing and vanishes.
        ExpectShortestAndExact(sign * thousandths / 1000 + 1e-9);
        // Raw bit patterns reach very large, very small and subnormal values that the thousandths
        // above never produce.
        std::uint32_t bits32 = static_cast<std::uint32_t>(rng());
        std::uint64_t bits64 = rng();
        float f;
        double d;
        std::memcpy(&f, &bits32, sizeof f);
        std::memcpy(&d, &bits64, sizeof d);
        // Random bits can also form infinities and NaN, which JSON numbers cannot express; NaN
        // would not even equal itself.
        if (std::isfinite(f)) ExpectShortestAndExact(f);
        if (std::isfinite(d)) ExpectShortestAndExact(d);
        // An ASSERT in the helper leaves only the helper, so the loop ends itself here instead of
        // repeating the failure thousands of times.
        if (HasFailure()) return;
    }
}

TEST(JsonMapperTest, ReadsNumbersInEitherExponentForm) {
    // Four spellings of one number. The last has neither point nor exponent, so the parser sees an
    // integer that must still fill a floating-point member.
    for (const char* d : {"1e+05", "1E+05", "100000.0", "100000"}) {
        SCOPED_TRACE(d);
        EXPECT_DOUBLE_EQ(JsonMapper::ToObject<Sample>(std::string(R"({"d":)") + d + R"(,"f":1e+05})").value().d, 100000.0);
        EXPECT_FLOAT_EQ(JsonMapper::ToObject<Sample>(std::string(R"({"f":)") + d + "}").value().f, 100000.0f);
    }
}

TEST(JsonMapperTest, WholeObjectIsCompactInDeclarationOrder) {
    // The start values show how empty things look: an empty list is [], an empty dictionary {},
    // and zero is 0 as a float but 0.0 as a double.
    EXPECT_EQ(JsonMapper::ToJson(Sample{}),
              R"({"dic":{},"f":0,"d":0.0,"text":"","big":0,"count":0,"flag":false,"grade":1,"list":[],"maybe":[],)"
              R"("parts":{},"partList":[],"single":{"level":1,"name":""}})");
}

// A filled record's file text, byte for byte: what a stored file holds must not move
// when the writer changes. The fresh record after it shows nothing carries over.
TEST(JsonMapperTest, FilledObjectIsByteForByteTheSame) {
    Sample s;
    // JSON keys are strings, so the numbers -7 and 300 appear in quotes.
    s.dic.Set(-7, 9000000000LL);
    s.dic.Set(300, 0);
    s.f = 0.25f;
    s.d = 1700000000.5;
    s.text = "Lv.3 \"金\\币\"\n\xF0\x9F\x98\x80\xFF";
    s.big = -42;
    s.count = 7;
    s.flag = true;
    s.grade = Grade::High;
    s.list = {1, -2, 3};
    s.maybe.reset();
    s.parts.Set("b\t金", {2, "x\"y"});
    // An empty key is valid and must be kept.
    s.parts.Set("", {0, ""});
    s.partList = {{4, "四"}, {5, ""}};
    s.single = {9, "one"};
    EXPECT_EQ(JsonMapper::ToJson(s),
              R"({"dic":{"-7":9000000000,"300":0},"f":0.25,"d":1700000000.5,)"
              R"("text":"Lv.3 \"\u91D1\\\u5E01\"\n\uD83D\uDE00\uFFFD","big":-42,"count":7,"flag":true,"grade":5,)"
              R"("list":[1,-2,3],"maybe":null,"parts":{"b\t\u91D1":{"level":2,"name":"x\"y"},"":{"level":0,"name":""}},)"
              R"("partList":[{"level":4,"name":"\u56DB"},{"level":5,"name":""}],"single":{"level":9,"name":"one"}})");
    EXPECT_EQ(JsonMapper::ToJson(Sample{}),
              R"({"dic":{},"f":0,"d":0.0,"text":"","big":0,"count":0,"flag":false,"grade":1,"list":[],"maybe":[],)"
              R"("parts":{},"partList":[],"single":{"level":1,"name":""}})");
}

// A record with the persistence base, to show that only the listed members reach the text.
struct Bag : NuvoFramework::Persistent::LocalDataRecord<Bag> {
    using Self = Bag;
    int gold = 0;
    int cache = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(gold), HD_JSON_IGNORED(cache))
};

TEST(JsonMapperTest, RecordsLeaveOutTheirDirtyFlagAndIgnoredMembers) {
    Bag bag;
    bag.gold = 3;
    bag.cache = 9;
    bag.SaveFlag();
    EXPECT_EQ(bag.ToJson(), R"({"gold":3})");
    EXPECT_EQ(bag.RecordName(), "Bag");
    // The text names an ignored member and an unlisted one; neither causes an error, and cache
    // keeps its start value of 0 instead of taking 5.
    auto read = JsonMapper::ToObject<Bag>(R"({"gold":4,"cache":5,"isCanSave":true})");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gold, 4);
    EXPECT_EQ(read->cache, 0);
}

TEST(JsonMapperTest, ReadingMatchesMembersByName) {
    Sample fresh;
    fresh.list = {9};
    // Unknown members are skipped whatever they hold; missing ones keep the start value.
    auto s = JsonMapper::ToObject<Sample>(R"({"unknown":{"deep":[1,{"x":null}]},"big":5,"dic":{"2":1,"10":-3}})");
    ASSERT_TRUE(s);
    EXPECT_EQ(s->big, 5);
    // The text has no maybe member, so the empty list from the start value must still be there.
    ASSERT_TRUE(s->maybe);
    EXPECT_TRUE(s->maybe->empty());
    std::vector<int> keys;
    for (const auto& [k, v] : s->dic) keys.push_back(k);
    EXPECT_EQ(keys, (std::vector<int>{2, 10}));  // file order, not sorted

    // The largest long long; passing through a double on the way would round it to
    // 9223372036854775808.
    EXPECT_EQ(JsonMapper::ToObject<Sample>(R"({"big":9223372036854775807})")->big, 9223372036854775807LL);
    // Whole numbers are accepted for floating-point members, though not the reverse: 1.5 for an
    // integer is refused below.
    EXPECT_EQ(JsonMapper::ToObject<Sample>(R"({"f":3,"d":1})")->f, 3.0f);
    EXPECT_FALSE(JsonMapper::ToObject<Sample>(R"({"maybe":null})")->maybe);
    EXPECT_FALSE(JsonMapper::ToObject<Sample>(""));
    // Here the text is valid JSON, the value null with spaces around it, and it gives nothing just
    // as the empty text does.
    EXPECT_FALSE(JsonMapper::ToObject<Sample>(" null "));
}

TEST(JsonMapperTest, ValuesOfTheWrongShapeFailTheWholeRead) {
    // Besides wrong kinds, the list has values just out of range: 2147483648 is one above the
    // largest int, 18446744073709551615 does not fit a signed 64-bit member, and 1e300 is a fine
    // double but too large for a float. Dictionary keys that are not whole numbers fail as well.
    const char* bad[] = {
        R"({"big":null})",         R"({"f":null})",          R"({"flag":1})",
        R"({"text":5})",           R"({"single":[1]})",      R"({"list":{"a":1}})",
        R"({"dic":{"x":1}})",      R"({"dic":{"":1}})",      R"({"count":-1})",
        R"({"single":{"level":2147483648}})",                R"({"big":1.5})",
        R"({"big":18446744073709551615})",                   R"({"f":1e300})",
        R"({"big":1)",             R"([])",                  "nonsense",
        R"({"partList":[{"level":"1"}]})",
    };
    for (const char* text : bad) {
        SCOPED_TRACE(text);
        EXPECT_THROW(JsonMapper::ToObject<Sample>(text), JsonReadError);
    }
    try {
        // The error gathers the member names on its way out, so the message leads from partList to
        // level.
        JsonMapper::ToObject<Sample>(R"({"partList":[{"level":null}]})");
        // Reached only when nothing was thrown.
        FAIL();
    } catch (const JsonReadError& e) {
        EXPECT_THAT(e.what(), HasSubstr("partList: level: expected an integer, found null"));
    }
}

// Truncated, mutated and random texts either read or fail with JsonReadError.
TEST(JsonMapperTest, DamagedTextNeverEscapesAsAnotherError) {
    Sample s;
    s.dic.Set(1, 2);
    s.text = "金币\"\\";
    s.partList = {{1, "a"}, {2, "b"}};
    s.parts.Set("k", {3, "c"});
    const std::string good = JsonMapper::ToJson(s);
    std::mt19937 rng(1234);
    // Both a successful read and a JsonReadError are fine. Another exception type passes through
    // the lambda and fails the test.
    auto attempt = [](const std::string& text) {
        try {
            (void)JsonMapper::ToObject<Sample>(text);
        } catch (const JsonReadError&) {
        }
    };
    // Cuts the text at each length, from the empty text up to and including the whole one.
    for (std::size_t n = 0; n <= good.size(); ++n) attempt(good.substr(0, n));
    // JSON punctuation, digits, the letters of null, true and false, and two bytes that break
    // UTF-8, so that edits often land close to valid JSON.
    const std::string alphabet = "{}[]\":,0123456789-.eE nultrfas\\u\x80\xFF";
    for (int round = 0; round < 3000; ++round) {
        std::string text = good;
        // Makes one to four edits per round; two may hit the same position.
        for (int k = 0, edits = 1 + round % 4; k < edits; ++k)
            text[rng() % text.size()] = alphabet[rng() % alphabet.size()];
        attempt(text);
    }
    for (int round = 0; round < 500; ++round) {
        // The length runs from 0 to 63, so empty texts occur too.
        std::string text(rng() % 64, '\0');
        for (char& c : text) c = alphabet[rng() % alphabet.size()];
        attempt(text);
    }
    // Nesting 100,000 levels deep must end like the other damaged texts and not exhaust the stack.
    attempt(std::string(100000, '[') + std::string(100000, ']'));
}

class JsonExtraRegisterTest : public engine::testing::EngineTest {
protected:
    void TearDown() override {
        // The table is shared by the whole process; converters left behind would change the texts
        // that later tests expect.
        data::JsonConverters::Clear();
        EngineTest::TearDown();
    }
};

// Puts engine values inside a record, so converters are reached through a member and not only at
// the top level.
struct Pose {
    using Self = Pose;
    engine::Vector3 position;
    engine::Keyframe key;
    HD_JSON_FIELDS(HD_JSON_FIELD(position), HD_JSON_FIELD(key))
};

TEST_F(JsonExtraRegisterTest, EngineValuesWriteTheirNumbersAsDoubles) {
    Pose pose;
    pose.position = {1, 0.5f, -2};
    pose.key.time = 0.25f;
    pose.key.tangentMode = 3;
    // Starts from an empty table to show the member-wise form first, where whole floats have no
    // .0.
    data::JsonConverters::Clear();
    EXPECT_THAT(JsonMapper::ToJson(pose), HasSubstr(R"("position":{"x":1,"y":0.5,"z":-2})"));
    JsonExtraRegister::Install();
    // The second call must replace the converters without changing the result.
    JsonExtraRegister::Install();
    const std::string json = JsonMapper::ToJson(pose);
    // The float members now end in .0 when whole, while the two mode members go through the int
    // overload and stay plain.
    EXPECT_EQ(json, R"({"position":{"x":1.0,"y":0.5,"z":-2.0},"key":{"time":0.25,"value":0.0,"inTangent":0.0,)"
                    R"("outTangent":0.0,"inWeight":0.0,"outWeight":0.0,"weightedMode":0,"tangentMode":3}})");
    EXPECT_EQ(JsonMapper::ToJson(engine::Color{0.5f, 0, 1, 1}), R"({"r":0.5,"g":0.0,"b":1.0,"a":1.0})");
    EXPECT_EQ(JsonMapper::ToJson(engine::Quaternion{}), R"({"x":0.0,"y":0.0,"z":0.0,"w":1.0})");
    EXPECT_EQ(JsonMapper::ToJson(engine::Vector2{3, 4}), R"({"x":3.0,"y":4.0})");
    // Converters only write, so the text they produce must still be readable through the member
    // lists.
    auto read = JsonMapper::ToObject<Pose>(json);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->position, pose.position);
    EXPECT_EQ(read->key, pose.key);
}

// Has a member on each side of the converted one, so damage to the outer text before or after it
// would show.
struct Spot {
    using Self = Spot;
    int id = 3;
    engine::Vector2 at{2, 0};
    std::string tail = "end";
    HD_JSON_FIELDS(HD_JSON_FIELD(id), HD_JSON_FIELD(at), HD_JSON_FIELD(tail))
};

// Texts share the thread's buffer: one begun inside another must not write into it.
TEST_F(JsonExtraRegisterTest, ConverterWritingATextOfItsOwnLeavesTheOuterTextWhole) {
    data::JsonConverters::Register<engine::Vector2>([](data::JsonWriter& w, const engine::Vector2& v) {
        // Runs while the outer ToJson holds the thread's writer, so the inner call gets a separate
        // one. v.x is 2, which becomes level 2, and String escapes the quotes of the inner text.
        w.String(JsonMapper::ToJson(Part{static_cast<int>(v.x), "in"}));
    });
    EXPECT_EQ(JsonMapper::ToJson(Spot{}), R"({"id":3,"at":"{\"level\":2,\"name\":\"in\"}","tail":"end"})");
    // A text started afterwards must get a writer that is free again and empty.
    EXPECT_EQ(JsonMapper::ToJson(Part{}), R"({"level":1,"name":""})");
}

}  // namespace
