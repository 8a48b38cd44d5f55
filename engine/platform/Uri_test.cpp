/*
 * Checks address parsing, unescaping of broken sequences and the rule for relative path names. The
 * expected values show both the plain and the escaped form of one address.
 */
#include "engine/platform/Uri.h"

#include <gtest/gtest.h>

#include "engine/platform/Path.h"

namespace engine {
namespace {

TEST(Uri, FormsOfFileAndHttpAddresses) {
    Uri file("/data/my folder/a.csv");
    EXPECT_TRUE(file.IsFile());
    EXPECT_EQ(file.AbsoluteUri(), "file:///data/my%20folder/a.csv");
    EXPECT_EQ(file.AbsolutePath(), "/data/my%20folder/a.csv");
    EXPECT_EQ(file.LocalPath(), "/data/my folder/a.csv");

    Uri http("http://host:8000/a%20b/c.bin?x=1");
    EXPECT_FALSE(http.IsFile());
    EXPECT_EQ(http.Authority(), "host:8000");
    EXPECT_EQ(http.LocalPath(), "/a b/c.bin");
    EXPECT_EQ(http.PathAndQuery(), "/a%20b/c.bin?x=1");
    // The three escapes are the UTF-8 bytes of one character and must come back as bytes, not as
    // three characters.
    EXPECT_EQ(Uri("file:///x/%E4%B8%AD").LocalPath(), "/x/\xE4\xB8\xAD");
}

TEST(Uri, UnescapeLeavesMalformedSequences) {
    const std::pair<const char*, const char*> cases[] = {
        {"a%20b%2", "a b%2"}, {"%zz%41", "%zzA"}, {"%%41", "%A"}, {"100%", "100%"}, {"%4", "%4"}, {"%41", "A"}, {"", ""},
    };
    for (const auto& [text, plain] : cases) EXPECT_EQ(Uri::UnescapeDataString(text), plain) << text;
}

TEST(Path, SafeRelativeNames) {
    for (const char* ok : {"csv/ItemConfig.csv", "a", "ABPackages/x.ab"}) EXPECT_TRUE(Path::IsSafeRelative(ok)) << ok;
    // Beyond absolute and climbing names, empty parts, "." parts, backslashes and drive prefixes
    // are refused too.
    for (const char* bad : {"", "/etc/passwd", "../x", "a/../../x", "a\\b", "C:/x", "a//b", "./a", "a/"})
        EXPECT_FALSE(Path::IsSafeRelative(bad)) << bad;
}

}  // namespace
}  // namespace engine
