/*
 * Checks settings as a caller sees them: set, save, reset, then read again. Reset stands in for a
 * restart, since it drops what is in memory and makes the next read go to the file. Tests that
 * plant a file write it straight to the settings path before anything is read, then look at both
 * the answers and the log.
 */
#include "engine/platform/PlayerPrefs.h"

#include <filesystem>
#include <fstream>

#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class PlayerPrefsTest : public testing::EngineTest {
protected:
    void WriteFile(const std::string& text) { std::ofstream(PlayerPrefs::FilePath()) << text; }
};

TEST_F(PlayerPrefsTest, ValuesSurviveSaveAndReload) {
    PlayerPrefs::SetString("Language", "中文");
    PlayerPrefs::SetFloat("Setting_BGM", 0.25f);
    PlayerPrefs::SetInt("ShopItem_7", -3);
    ASSERT_TRUE(PlayerPrefs::Save());
    EXPECT_EQ(PlayerPrefs::SaveCount(), 1);
    // Checked right after Save with no wait, so the write must be complete, temporary file
    // included, by the time Save returns.
    EXPECT_FALSE(std::filesystem::exists(PlayerPrefs::FilePath() + ".tmp"));

    PlayerPrefs::Reset();
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "中文");
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Setting_BGM"), 0.25f);
    EXPECT_EQ(PlayerPrefs::GetInt("ShopItem_7"), -3);
    // The keys are expected in alphabetical order, whatever the order of setting.
    EXPECT_EQ(PlayerPrefs::Keys(), (std::vector<std::string>{"Language", "Setting_BGM", "ShopItem_7"}));
}

TEST_F(PlayerPrefsTest, UnsavedChangesAreLostAndDefaultsAnswerMissingOrOtherKinds) {
    PlayerPrefs::SetString("Language", "EN");
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("Language"));
    EXPECT_EQ(PlayerPrefs::GetString("Language", "CN"), "CN");

    PlayerPrefs::SetInt("n", 4);
    EXPECT_EQ(PlayerPrefs::GetString("n", "x"), "x");
    // The stored int 4 is not converted to 4.0f; another kind counts as missing and gives the
    // default.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("n", 1.5f), 1.5f);
    // Setting a key again may change its kind, after which the int is gone.
    PlayerPrefs::SetString("n", "now text");
    EXPECT_EQ(PlayerPrefs::GetInt("n", 9), 9);
}

TEST_F(PlayerPrefsTest, DeleteKeyAndDeleteAll) {
    PlayerPrefs::SetInt("a", 1);
    PlayerPrefs::SetInt("b", 2);
    PlayerPrefs::DeleteKey("a");
    PlayerPrefs::DeleteKey("missing");
    EXPECT_EQ(PlayerPrefs::Keys(), std::vector<std::string>{"b"});
    PlayerPrefs::DeleteAll();
    EXPECT_TRUE(PlayerPrefs::Keys().empty());
    ASSERT_TRUE(PlayerPrefs::Save());
    PlayerPrefs::Reset();
    EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PlayerPrefsTest, BrokenFileIsLoggedAndReadAsEmpty) {
    WriteFile("{not json");
    EXPECT_EQ(PlayerPrefs::GetString("Language", "d"), "d");
    EXPECT_TRUE(Logged("is not a settings file"));

    PlayerPrefs::Reset();
    // Only "ok" is well formed: "bad" has text where an int belongs, and "odd" is not an object.
    // One broken entry must not cost the others.
    WriteFile(R"({"ok": {"type": "int", "value": 5}, "bad": {"type": "int", "value": "five"}, "odd": 3})");
    EXPECT_EQ(PlayerPrefs::GetInt("ok"), 5);
    EXPECT_FALSE(PlayerPrefs::HasKey("bad"));
    EXPECT_TRUE(Logged("setting \"bad\""));
    EXPECT_TRUE(Logged("setting \"odd\""));
}

TEST_F(PlayerPrefsTest, FailedSaveKeepsTheOldFile) {
    PlayerPrefs::SetString("Language", "TH");
    ASSERT_TRUE(PlayerPrefs::Save());
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(PlayerPrefs::FilePath() + ".tmp");
    PlayerPrefs::SetString("Language", "KR");
    // The failure is reported by the return value as well as in the log.
    EXPECT_FALSE(PlayerPrefs::Save());
    EXPECT_TRUE(Logged("PlayerPrefs: settings not saved"));
    PlayerPrefs::Reset();
    // The reread gives "TH", so the failed write left the earlier file whole.
    EXPECT_EQ(PlayerPrefs::GetString("Language"), "TH");
}

}  // namespace
}  // namespace engine
