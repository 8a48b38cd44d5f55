/*
 * Checks `Crypto` against fixed answers, round trips and malformed input. `FromHex` builds keys
 * and expected bytes from hexadecimal text. The tests share no data of their own, so they may run
 * in any order.
 */
#include "engine/platform/Crypto.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

// Takes digits in pairs, so "2d4e" gives 2D 4E and an odd last digit is dropped. `std::stoi`
// throws on a pair that does not start with a hexadecimal number.
Bytes FromHex(std::string_view hex) {
    Bytes out;
    for (std::size_t i = 0; i + 1 < hex.size(); i += 2) out.push_back(static_cast<std::uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return out;
}

TEST(Crypto, DesCbcMatchesPublishedVectorAndAddsOnePaddingBlock) {
    Bytes key = FromHex("0123456789abcdef");
    Bytes iv = FromHex("1234567890abcdef");
    auto cipher = Crypto::EncryptDesCbc(Crypto::ToBytes("Now is the time for all "), key, iv);
    ASSERT_TRUE(cipher);
    ASSERT_EQ(cipher->size(), 32u);  // 24 bytes of text, a whole block of padding
    // Only the blocks of the text are compared; the padding block is covered by the decryption
    // that follows.
    EXPECT_EQ(Bytes(cipher->begin(), cipher->begin() + 24), FromHex("e5c7cdde872bf27c43e934008c389c0f683788499a7c05f6"));
    auto plain = Crypto::DecryptDesCbc(*cipher, key, iv);
    ASSERT_TRUE(plain);
    EXPECT_EQ(*plain, Crypto::ToBytes("Now is the time for all "));
}

TEST(Crypto, DesCbcReportsFailure) {
    Bytes key = FromHex("5200620034004b00");
    // Three bytes pad to a single block of 8, so cutting one byte off below leaves 7.
    Bytes good = *Crypto::EncryptDesCbc(Crypto::ToBytes("abc"), key, key);
    EXPECT_FALSE(Crypto::DecryptDesCbc(Bytes(good.begin(), good.end() - 1), key, key)) << "not whole blocks";
    // Eight bytes pass the block-size test, so this refusal has to come from the padding check
    // after decryption.
    EXPECT_FALSE(Crypto::DecryptDesCbc(Crypto::ToBytes("12345678"), key, key)) << "bad padding";
    EXPECT_FALSE(Crypto::EncryptDesCbc(Crypto::ToBytes("abc"), FromHex("0102"), key)) << "short key";
    EXPECT_FALSE(Crypto::DecryptDesCbc(good, key, FromHex("01"))) << "short IV";
}

TEST(Crypto, Base64KnownAnswersAndRejections) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"fooba", "Zm9vYmE="}, {"foobar", "Zm9vYmFy"}};
    for (auto [plain, encoded] : cases) {
        EXPECT_EQ(Crypto::Base64Encode(Crypto::ToBytes(plain)), encoded);
        auto back = Crypto::Base64Decode(encoded);
        ASSERT_TRUE(back) << encoded;
        EXPECT_EQ(*back, Crypto::ToBytes(plain));
    }
    // These two bytes split into the values 62, 63 and 60, which reaches both "+" and "/", the
    // alphabet's last two characters.
    EXPECT_EQ(Crypto::Base64Encode({0xFB, 0xFF}), "+/8=");
    // The cases with a blank or a newline are four characters long, so the length test lets them
    // through and only the alphabet test can refuse them.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Z===", "Zg==Zm9v", "Zm=v", "hello world", " Zm9", "Zm9\n", "====", "Zm9v===="})
        EXPECT_FALSE(Crypto::Base64Decode(bad)) << bad;
    Bytes every(256);
    for (int i = 0; i < 256; ++i) every[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    // The three lengths leave 2, 0 and 1 bytes over a multiple of three, which gives one, no and
    // two "=".
    for (std::size_t len : {254u, 255u, 256u}) {
        const Bytes part(every.begin(), every.begin() + static_cast<std::ptrdiff_t>(len));
        EXPECT_EQ(Crypto::Base64Decode(Crypto::Base64Encode(part)), part) << len;
    }
}

TEST(Crypto, DigestsAreUpperCaseHex) {
    EXPECT_EQ(Crypto::Md5Hex(Crypto::ToBytes("abc")), "900150983CD24FB0D6963F7D28E17F72");
    // Empty input has a digest of its own, so it is not mistaken for the empty string of a
    // failure.
    EXPECT_EQ(Crypto::Md5Hex({}), "D41D8CD98F00B204E9800998ECF8427E");
    EXPECT_EQ(Crypto::Sha1Hex(Crypto::ToBytes("abc")), "A9993E364706816ABA3E25717850C26C9CD0D89D");
}

TEST(Crypto, Utf16LittleEndianRoundTrip) {
    EXPECT_EQ(Crypto::Utf8ToUtf16LE("中文"), FromHex("2d4e8765"));
    EXPECT_EQ(Crypto::Utf8ToUtf16LE("A\xF0\x9F\x98\x80"), FromHex("41003dd800de"));  // a surrogate pair
    for (std::string text : {"", "plain", "中文 and ĳ", "\xF0\x9F\x98\x80"})
        EXPECT_EQ(Crypto::Utf16LEToUtf8(Crypto::Utf8ToUtf16LE(text)), text);
    EXPECT_FALSE(Crypto::Utf16LEToUtf8(FromHex("410042")));
    // The "A" after the lone surrogate must survive. Its literal is apart because `\xBF` would
    // otherwise take the "A" as another hexadecimal digit.
    EXPECT_EQ(Crypto::Utf16LEToUtf8(FromHex("3dd84100")), "\xEF\xBF\xBD" "A");  // lone high surrogate
    EXPECT_EQ(Crypto::Utf8ToUtf16LE("\xFF"), FromHex("fdff"));
}

}  // namespace
}  // namespace engine
