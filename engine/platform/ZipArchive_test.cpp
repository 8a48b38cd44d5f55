#include "engine/platform/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <filesystem>

#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class ZipArchiveTest : public testing::EngineTest {
protected:
    /// An archive with one entry of that name, a link when `link`.
    std::string Crafted(const std::string& name, bool link) {
        const std::string path = tempDir + "/crafted.zip";
        int code = 0;
        zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &code);
        static const char body[] = "/etc/passwd";
        zip_source_t* source = zip_source_buffer(zip, body, sizeof body - 1, 0);
        zip_int64_t index = zip_file_add(zip, name.c_str(), source, 0);
        if (link) zip_file_set_external_attributes(zip, index, 0, ZIP_OPSYS_UNIX, (S_IFLNK | 0777u) << 16);
        zip_close(zip);
        return path;
    }
    std::string out() const { return tempDir + "/out"; }
};

TEST_F(ZipArchiveTest, RoundTripWithPasswordAndAWrongPasswordFails) {
    ASSERT_TRUE(File::WriteAllBytes(tempDir + "/a.ab", {'A', 'B'}));
    std::string error;
    ASSERT_TRUE(ZipArchive::Write({tempDir + "/a.ab"}, tempDir + "/a.zip", "75862", error)) << error;
    EXPECT_FALSE(ZipArchive::Extract(tempDir + "/a.zip", out(), "00000", error));
    EXPECT_FALSE(File::Exists(out() + "/a.ab"));
    ASSERT_TRUE(ZipArchive::Extract(tempDir + "/a.zip", out(), "75862", error)) << error;
    EXPECT_EQ(File::ReadAllText(out() + "/a.ab"), "AB");
    EXPECT_FALSE(ZipArchive::Extract(tempDir + "/none.zip", out(), "75862", error));
}

TEST_F(ZipArchiveTest, EntriesOutsideTheFolderAndLinksAreRefused) {
    struct Case {
        const char* name;
        bool link;
        const char* why;
    };
    for (const Case& c : {Case{"../evil", false, "unsafe entry name"}, Case{"/abs", false, "unsafe entry name"},
                          Case{"a\\..\\b", false, "unsafe entry name"}, Case{"link", true, "link entry refused"}}) {
        std::string error;
        EXPECT_FALSE(ZipArchive::Extract(Crafted(c.name, c.link), out(), "", error)) << c.name;
        EXPECT_NE(error.find(c.why), std::string::npos) << error;
        EXPECT_FALSE(std::filesystem::exists(tempDir + "/evil"));
        EXPECT_FALSE(std::filesystem::exists(out() + "/link"));
    }
}

}  // namespace
}  // namespace engine
