/*
 * Checks the language lookups and duration words that Formula and TimeTools produce once
 * FormulaTables is installed. The first fixture loads a small table of its own, so the expected
 * texts are fixed here; the second installs the hooks without loading rows, and so depends on the
 * sample table.
 */
#include "config/FormulaTables.h"

#include "config/LanguageConfig.h"
#include "engine/platform/StoredSettings.h"
#include "engine/testing/EngineTest.h"
#include "framework/Formula.h"
#include "framework/TimeTools.h"

namespace {

class FormulaTablesTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        FormulaTables::Install();
        // Three header lines (names, types, an empty one) come before the rows. Row 1 is a
        // greeting with one placeholder; rows 59 to 62 are the day, hour, minute and second words.
        LanguageConfig::SetString(
            "ID,CN,TC,VI,EN,TH,KR\nint,string,string,string,string,string,string\n,,,,,,\n"
            "1,你好{0},你好{0},Xin chào {0},Hello {0},สวัสดี {0},안녕 {0}\n"
            "59,天,天,ngày,d,วัน,일\n60,小时,小時,giờ,h,ชั่วโมง,시간\n61,分,分,phút,m,นาที,분\n62,秒,秒,giây,s,วินาที,초\n");
    }
};

TEST_F(FormulaTablesTest, TextsByCodeWithTheChineseColumnForUnknownCodes) {
    // Codes match by exact case, so "en" falls back to CN. "ID" is a real column but holds an
    // integer, so it falls back too.
    const std::pair<const char*, const char*> cases[] = {
        {"EN", "Hello {0}"}, {"KR", "안녕 {0}"}, {"", "你好{0}"}, {"FR", "你好{0}"}, {"en", "你好{0}"}, {"ID", "你好{0}"}};
    for (auto [lang, text] : cases) EXPECT_EQ(Formula::GetLanguage(1, lang), text) << lang;
    EXPECT_EQ(Formula::GetLanguage(999, "EN"), "");
    EXPECT_EQ(Formula::GetLanguage(nullptr, "EN"), "");
    // Comes after the lookups above so that it covers both the unknown id and the null one.
    EXPECT_TRUE(engine::Console::Lines().empty()) << "an unknown id is not logged";
}

TEST_F(FormulaTablesTest, CurrentLanguageAndFormatting) {
    EXPECT_EQ(Formula::GetLanguage(1), "你好{0}") << "no language chosen yet reads CN";
    Formula::SetCurLang("EN");
    EXPECT_EQ(Formula::FormatLanguage(1, "Bob"), "Hello Bob");
    EXPECT_EQ(Formula::FormatLanguage(999, "Bob"), "");
}

TEST_F(FormulaTablesTest, TryFormatLanguageSaysWhetherTheEntriesFitTheFormat) {
    Formula::SetCurLang("EN");
    struct Case {
        std::vector<std::string> args;
        const char* text;
        bool ok;
    };
    // A surplus argument is ignored and still counts as a fit; a missing one leaves the
    // placeholder in the text and reports an error.
    const Case cases[] = {{{"Bob"}, "Hello Bob", true},
                          {{"Bob", "Ann"}, "Hello Bob", true},
                          {{}, "Hello {0}", false}};
    for (const Case& c : cases) {
        const Formula::Formatted f = Formula::TryFormatLanguage(1, c.args);
        EXPECT_EQ(f.text, c.text) << c.args.size();
        EXPECT_EQ(f.ok(), c.ok) << c.args.size();
        EXPECT_EQ(f.error.empty(), c.ok);
    }
    EXPECT_TRUE(Formula::TryFormatLanguage(999, {}).ok()) << "an unknown id is the empty text";
}

TEST_F(FormulaTablesTest, DurationWordsComeFromTheLanguageTable) {
    Formula::SetCurLang("EN");
    // At most the two largest units appear: 90000 is 86400 + 3600, so "1d1h". Zero and negative
    // durations both read "0s".
    const std::pair<std::int64_t, const char*> cases[] = {
        {86400, "1d"}, {90000, "1d1h"}, {3660, "1h1m"}, {3600, "1h"}, {61, "1m1s"}, {5, "5s"}, {0, "0s"}, {-9, "0s"}};
    for (auto [s, text] : cases) EXPECT_EQ(TimeTools::GetTimeWithFreeFormat1_Second(s), text) << s;
    Formula::SetCurLang("CN");
    // 93784 is 1 day, 2 hours, 3 minutes and 4 seconds; the minutes and seconds are dropped.
    EXPECT_EQ(TimeTools::GetTimeWithFreeFormat1_Second(93784), "1天2小时");
}

class FormulaSampleTablesTest : public engine::testing::EngineTest {};

TEST_F(FormulaSampleTablesTest, SampleTableHasTheDurationWords) {
    FormulaTables::Install();
    Formula::SetCurLang("EN");
    // 90061 is one of each unit, yet just the day and the hour are shown.
    EXPECT_EQ(TimeTools::GetTimeWithFreeFormat1_Second(90061), "1d1h");
    EXPECT_EQ(TimeTools::GetTimeWithFreeFormat1_Second(0), "0s");
}

}  // namespace
