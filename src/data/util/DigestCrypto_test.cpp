/*
 * Checks the shared MD5 and SHA-1 digests against known values, for text and for files. The text
 * cases also go through `VerifyHash`, and the file cases cover an empty file and paths that cannot
 * be read.
 */
#include "data/util/DigestCrypto.h"

#include <gtest/gtest.h>

#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"

namespace {

class DigestCryptoTest : public engine::testing::EngineTest {};

TEST_F(DigestCryptoTest, DigestsAreUpperHexOfUtf8AndVerifyIgnoresCase) {
    struct Case {
        // A reference is enough, as the digests in `Crypto` are static and outlive the cases.
        const ICrypto& crypto;
        std::string text, digest;
    };
    const Case cases[] = {
        {Crypto::md5, "abc", "900150983CD24FB0D6963F7D28E17F72"},
        {Crypto::sha1, "abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {Crypto::md5, "", "D41D8CD98F00B204E9800998ECF8427E"},
        // UTF-8 bytes of "中" (E4 B8 AD)
        {Crypto::md5, "中", "AED1DFBC31703955E64806B799B67645"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.crypto.GetHash(c.text), c.digest) << c.text;
        // The expected digests are upper case, so the lowered copy shows that letter case is
        // ignored.
        std::string lower = c.digest;
        for (char& ch : lower) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        EXPECT_TRUE(c.crypto.VerifyHash(c.text, lower));
        EXPECT_FALSE(c.crypto.VerifyHash(c.text + "x", c.digest));
    }
}

TEST_F(DigestCryptoTest, FileDigestMatchesTextDigestAndAnUnreadableFileRaises) {
    const std::string path = tempDir + "/f.txt";
    ASSERT_TRUE(engine::File::WriteAllBytes(path, engine::Crypto::ToBytes("abc")));
    EXPECT_EQ(Crypto::sha1.GetFileHash(path), Crypto::sha1.GetHash("abc"));
    // An empty file is readable and has the digest of empty text, so it must not raise like the
    // paths below.
    ASSERT_TRUE(engine::File::WriteAllBytes(tempDir + "/empty", {}));
    EXPECT_EQ(Crypto::md5.GetFileHash(tempDir + "/empty"), "D41D8CD98F00B204E9800998ECF8427E");
    // One path does not exist and the other is a directory: it exists but has no bytes to read.
    // Both must raise the same error, with the path in its message.
    for (const std::string& unreadable : {tempDir + "/none", tempDir}) {
        SCOPED_TRACE(unreadable);
        for (const ICrypto* crypto : {static_cast<const ICrypto*>(&Crypto::md5), static_cast<const ICrypto*>(&Crypto::sha1)}) {
            try {
                crypto->GetFileHash(unreadable);
                ADD_FAILURE() << "no digest for a file that cannot be read";
            } catch (const HashedFileUnreadable& e) {
                EXPECT_EQ(std::string(e.what()), "GetFileHash: cannot read " + unreadable);
            }
        }
    }
}

}  // namespace
