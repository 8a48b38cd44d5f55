/*
 * Checks Formula's number texts, Chinese numerals, colour tags, limits, cipher and language
 * setting against fixed expected results. Tables of cases cover the pure conversions, and the
 * console lines show which failures are logged. The cipher tests depend on the key currently set
 * in Formula, and the language tests on what StoredSettings holds and on Formula's own cached
 * code.
 */
#include "framework/Formula.h"

#include <map>

#include "engine/platform/StoredSettings.h"
#include "engine/testing/EngineTest.h"

namespace {

class FormulaTest : public engine::testing::EngineTest {};

TEST_F(FormulaTest, FormatNumberCutsDecimalsAndAddsSuffixes) {
    struct Case {
        double num;
        int keep;
        // Keeps trailing zeros: 1200 with two decimals gives 1.20K when set and 1.2K when not.
        bool all;
        const char* text;
    };
    // Decimals are cut, not rounded: 1999 / 1000 = 1.999 gives 1.9K. 12.05 cuts to 12.0, whose
    // zero is dropped, leaving 12. Numbers below 1000, negative ones included, take no suffix, so
    // -5000 stays whole.
    const Case cases[] = {
        {999, 1, false, "999"},         {1000, 1, false, "1K"},       {1999, 1, false, "1.9K"},
        {999999, 1, false, "999.9K"},   {12.05, 1, false, "12"},      {12.96, 1, false, "12.9"},
        {-5000, 1, false, "-5000"},     {123456, 1, false, "123.4K"}, {1234567, 1, false, "1.2M"},
        {1234, 2, true, "1.23K"},       {1200, 2, true, "1.20K"},     {1200, 2, false, "1.2K"},
        {1234, 4, true, "1.2340K"},     {12.5, 3, true, "12.500"},    {1e15, 1, false, "1AA"},
        {1.05e15, 2, false, "1.05AA"},  {1.05e15, 4, true, "1.0500AA"}, {2.5e17, 0, false, "250AA"}};
    for (const Case& c : cases) EXPECT_EQ(Formula::FormatNumber(c.num, c.keep, c.all), c.text) << c.num;
    // Past the single-precision range the text is undefined, but it must not crash.
    EXPECT_TRUE(Formula::FormatNumber(1e60, 1, false).ends_with("AM"));
    EXPECT_EQ(Formula::FormatNumber(1999), "1.9K") << "the game-wide default keeps one decimal";
    EXPECT_TRUE(engine::Console::Lines().empty());
}

TEST_F(FormulaTest, TooFewDigitsForTheDecimalsIsLoggedAndGivesThePlainText) {
    // 1234 scales to 1.234, one decimal short of four. With the last argument true the gap is
    // padded to 1.2340K; with false the unscaled number comes back.
    EXPECT_EQ(Formula::FormatNumber(1234, 4, false), "1234");
    EXPECT_TRUE(Logged("1234   keep bit 4"));
    // 12345 / 10000 = 1.2345 has four decimals, one fewer than the five asked for.
    EXPECT_EQ(Formula::FormatNumberCN(12345, 5, false), "12345");
    auto lines = LinesWith("keep bit 5");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text.find("12345"), std::string::npos) << "the Chinese form logs the failure alone";
}

TEST_F(FormulaTest, FormatNumberCNGroupsByTenThousand) {
    // 123456 / 10^4 = 12.3456 is cut to 12.3, and 9999 lies just under the first unit. Below,
    // 123456789 / 10^8 is cut to 1.23, and 1e15 / 10^12 gives 1000.
    EXPECT_EQ(Formula::FormatNumberCN(123456, 1, false), "12.3万");
    EXPECT_EQ(Formula::FormatNumberCN(9999, 1, false), "9999");
    EXPECT_EQ(Formula::FormatNumberCN(123456789, 2, true), "1.23亿");
    EXPECT_EQ(Formula::FormatNumberCN(1e15, 1, false), "1000兆");
}

TEST_F(FormulaTest, DotDAOKeepsAtMostTheDecimals) {
    EXPECT_EQ(Formula::DotDAO(2, 3.14159), "3.14");
    EXPECT_EQ(Formula::DotDAO(2, 3.1), "3.1");
    // This one rounds where FormatNumber cuts. 2.25 is exact in binary, so it is a true tie, and
    // it goes up to 2.3; rounding half to even would give 2.2.
    EXPECT_EQ(Formula::DotDAO(1, 2.25), "2.3");
    EXPECT_EQ(Formula::DotDAO(0, 7), "7");
}

TEST_F(FormulaTest, NumberToChinese) {
    // Digits are read in groups of four. 10005 is 1 and 0005, and the run of zeros becomes a
    // single 零; in 100001234 the middle group 0000 is left out altogether. A leading ten drops its
    // 一 (15, 110000) but keeps it inside a number (1010). Negative numbers are spelled down to
    // -999999999; the two lower cases come out as plain digits, among them INT32_MIN, which has no
    // positive int counterpart.
    const std::pair<int, const char*> cases[] = {
        {0, "零"},           {15, "十五"},     {10, "十"},         {105, "一百零五"},
        {1010, "一千零一十"}, {10005, "一万零五"}, {100000, "十万"}, {100000000, "一亿"},
        {100012345, "一亿零一万二千三百四十五"}, {100001234, "一亿一千二百三十四"},
        {110000, "十一万"},  {-15, "-十五"},  {-999999999, "-九亿九千九百九十九万九千九百九十九"},
        {-1000000000, "-1000000000"}, {INT32_MIN, "-2147483648"}, {2147483647, "二十一亿四千七百四十八万三千六百四十七"}};
    for (auto [n, text] : cases) EXPECT_EQ(Formula::NumberToChinese(n), text) << n;
}

TEST_F(FormulaTest, ColoursAndLimits) {
    EXPECT_EQ(Formula::SetStrColor("hp", Formula::Red), "<color=#F03737FF>hp</color>");
    // Channels are limited to 0..1 first: 2.0 becomes FF and -1.0 becomes 00. Then 0.5 * 255 =
    // 127.5 rounds to 128, hex 80.
    EXPECT_EQ(Formula::SetStrColor("x", {2.0f, -1.0f, 0.5f, 1.0f}), "<color=#FF0080FF>x</color>");
    EXPECT_EQ(Formula::StrRed("a", true), Formula::SetStrColor("a", Formula::Red));
    EXPECT_EQ(Formula::StrRed("a", false), "a");
    EXPECT_EQ(Formula::Clamp(5, 0, 10), 5);
    EXPECT_EQ(Formula::Clamp(-5, 0, 10), 0);
    EXPECT_EQ(Formula::Clamp(50, 0, 10), 10);
    EXPECT_EQ(Formula::Clamp(5, 10, 3), 3) << "min above max gives max";
}

TEST_F(FormulaTest, CipherKnownAnswerAndRoundTrip) {
    EXPECT_EQ(Formula::encryptKey(), "Rb4K");
    // Fixed outputs are needed because a round trip alone would still pass if both directions
    // changed together. These 24 characters hold 16 bytes, two DES blocks, which fits two bytes
    // per letter (10) plus padding.
    EXPECT_EQ(Formula::EncryptDES("hello"), "jdg1RX1/uf+GbrSa94eiyg==");
    EXPECT_EQ(Formula::EncryptDES(""), "IUsm/NTLFHs=");
    EXPECT_EQ(Formula::EncryptDES("中文"), "hbIL2+nUcYo=");
    for (std::string text : {"", "hello", "中文", R"({"m_Level":12,"name":"房子"})"})
        EXPECT_EQ(Formula::DecryptDES(Formula::EncryptDES(text)), text);
}

TEST_F(FormulaTest, AKeyThatIsNotFourCharactersFailsTheCipherVisibly) {
    // Length counts characters, not bytes: four Chinese characters pass although they take twelve
    // bytes in UTF-8, and three fail.
    const std::pair<const char*, bool> keys[] = {{"Rb4K", true}, {"密钥甲乙", true}, {"abc", false},
                                                 {"abcde", false}, {"", false},     {"密钥甲", false}};
    for (auto [key, valid] : keys) {
        SCOPED_TRACE(key);
        Formula::SetEncryptKey(key);
        EXPECT_EQ(Formula::IsEncryptKeyValid(), valid);
        // An empty result is the failure signal, so it must appear exactly when the key is
        // refused.
        EXPECT_EQ(Formula::EncryptDES("{}").empty(), !valid);
        if (valid) {
            EXPECT_EQ(Formula::DecryptDES(Formula::EncryptDES("{}")), "{}");
        }
    }
    EXPECT_TRUE(Logged("EncryptDES: the cipher failed"));
}

TEST_F(FormulaTest, DecryptReportsFailureAndPlainTextPassesOnlyWhereAccepted) {
    std::string good = Formula::EncryptDES("hello");
    // Each input fails differently: text that is not Base64, three bytes where a block needs
    // eight, and the good text with its padded ending replaced by four full characters, which
    // makes 18 bytes instead of 16. The last one is a whole block and is still refused.
    const std::string bad[] = {"{\"plain\":1}", "not base64!", "QUJD", good.substr(0, good.size() - 4) + "QUJD",
                               "AAAAAAAAAAA="};
    for (const std::string& s : bad) {
        EXPECT_FALSE(Formula::DecryptDES(s)) << s;
        EXPECT_EQ(Formula::DecryptDESOrPlain(s), s);
    }
    EXPECT_EQ(Formula::DecryptDESOrPlain(good), "hello");
}

TEST_F(FormulaTest, CurLangReadsStorageOnlyWhileItsCacheIsEmpty) {
    engine::StoredSettings::SetString("Language", "TH");
    EXPECT_EQ(Formula::CurLang(), "TH");
    // Writing to storage directly goes around SetCurLang, so the cached code stays.
    engine::StoredSettings::SetString("Language", "VI");
    EXPECT_EQ(Formula::CurLang(), "TH") << "a cached code is not read again";
}

TEST_F(FormulaTest, SettingCurLangStoresSavesThenRaises) {
    int raised = 0;
    std::string seenStored;
    Formula::LanguageChanged().Add([&] {
        ++raised;
        // Reading storage inside the handler proves the new code is stored before the event is
        // raised.
        seenStored = engine::StoredSettings::GetString("Language");
    });
    Formula::SetCurLang("EN");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(seenStored, "EN");
    EXPECT_EQ(engine::StoredSettings::SaveCount(), 1);
    // Reset also sets the save count back to zero, which the last check relies on.
    engine::StoredSettings::Reset();
    EXPECT_EQ(engine::StoredSettings::GetString("Language"), "EN") << "saved at once";

    Formula::SetCurLang("EN");
    EXPECT_EQ(raised, 1);
    EXPECT_EQ(engine::StoredSettings::SaveCount(), 0) << "the same value writes nothing";
}

TEST_F(FormulaTest, SetLanguagePairsSystemLanguages) {
    using L = engine::SystemLanguage;
    // Two system languages share CN, so a code cannot be mapped back to a single system language.
    const std::map<L, std::string> expected = {{L::Chinese, "CN"}, {L::ChineseSimplified, "CN"}, {L::ChineseTraditional, "TC"},
                                               {L::Vietnamese, "VI"}, {L::Thai, "TH"}, {L::English, "EN"}, {L::Korean, "KR"}};
    EXPECT_EQ(Formula::PairSysToCustom(), expected);
    Formula::SetLanguage(L::Korean);
    EXPECT_EQ(Formula::CurLang(), "KR");
    Formula::SetLanguage(L::Japanese);
    EXPECT_EQ(Formula::CurLang(), "KR") << "a language without a code changes nothing";
}

}  // namespace
