/*
 * Checks the settings against the real file, with Reset playing the restart. Because Save only
 * hands the write over, a test that looks at the disk must first call FinishFileWrites or Reset,
 * which waits as well. Loading happens at the first use after a Reset, so a planted file has to be
 * written between the two.
 */
#include "engine/platform/StoredSettings.h"

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/platform/Application.h"
#include "engine/platform/AtomicFile.h"
#include "engine/testing/EngineTest.h"

namespace engine {
namespace {

class StoredSettingsTest : public testing::EngineTest {
protected:
    // Bypasses Save to plant any text, well formed or not.
    void WriteFile(const std::string& text) { std::ofstream(StoredSettings::FilePath()) << text; }
};

TEST_F(StoredSettingsTest, ValuesSurviveSaveAndReload) {
    StoredSettings::SetString("Language", "中文");
    StoredSettings::SetFloat("Setting_BGM", 0.25f);
    StoredSettings::SetInt("ShopItem_7", -3);
    ASSERT_TRUE(StoredSettings::Save());
    EXPECT_EQ(StoredSettings::SaveCount(), 1);
    FinishFileWrites();
    EXPECT_FALSE(std::filesystem::exists(StoredSettings::FilePath() + ".tmp"));

    StoredSettings::Reset();
    EXPECT_EQ(StoredSettings::GetString("Language"), "中文");
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("Setting_BGM"), 0.25f);
    EXPECT_EQ(StoredSettings::GetInt("ShopItem_7"), -3);
    // Keys come out sorted because the settings sit in a std::map.
    EXPECT_EQ(StoredSettings::Keys(), (std::vector<std::string>{"Language", "Setting_BGM", "ShopItem_7"}));
}

TEST_F(StoredSettingsTest, UnsavedChangesAreLostAndDefaultsAnswerMissingOrOtherKinds) {
    StoredSettings::SetString("Language", "EN");
    // Nothing was saved, so the value is lost with the memory.
    StoredSettings::Reset();
    EXPECT_FALSE(StoredSettings::HasKey("Language"));
    EXPECT_EQ(StoredSettings::GetString("Language", "CN"), "CN");

    StoredSettings::SetInt("n", 4);
    EXPECT_EQ(StoredSettings::GetString("n", "x"), "x");
    EXPECT_FLOAT_EQ(StoredSettings::GetFloat("n", 1.5f), 1.5f);
    StoredSettings::SetString("n", "now text");
    EXPECT_EQ(StoredSettings::GetInt("n", 9), 9);
}

TEST_F(StoredSettingsTest, DeleteKeyAndDeleteAll) {
    StoredSettings::SetInt("a", 1);
    StoredSettings::SetInt("b", 2);
    StoredSettings::DeleteKey("a");
    // Deleting an absent key must do nothing.
    StoredSettings::DeleteKey("missing");
    EXPECT_EQ(StoredSettings::Keys(), std::vector<std::string>{"b"});
    StoredSettings::DeleteAll();
    EXPECT_TRUE(StoredSettings::Keys().empty());
    ASSERT_TRUE(StoredSettings::Save());
    // The empty set must have reached the file too, or "b" would come back here.
    StoredSettings::Reset();
    EXPECT_FALSE(StoredSettings::HasKey("b"));
}

TEST_F(StoredSettingsTest, BrokenFileIsLoggedAndReadAsEmpty) {
    WriteFile("{not json");
    EXPECT_EQ(StoredSettings::GetString("Language", "d"), "d");
    EXPECT_TRUE(Logged("is not a settings file"));

    StoredSettings::Reset();
    WriteFile(R"({"ok": {"type": "int", "value": 5}, "bad": {"type": "int", "value": "five"}, "odd": 3})");
    EXPECT_EQ(StoredSettings::GetInt("ok"), 5);
    EXPECT_FALSE(StoredSettings::HasKey("bad"));
    EXPECT_TRUE(Logged("setting \"bad\""));
    EXPECT_TRUE(Logged("setting \"odd\""));
}

// An unreadable file was dropped and the next save wrote over it.
TEST_F(StoredSettingsTest, WhatCannotBeReadIsSetAsideBeforeASaveOverwritesIt) {
    const std::string bad = StoredSettings::FilePath() + ".bad";
    // One text that does not parse and two with a number out of range: 4294967297 is 2^32 + 1,
    // which would wrap to 1 as an int, and 1e300 is beyond float.
    const std::string texts[] = {
        "{not json",
        R"({"ok": {"type": "int", "value": 5}, "bad": {"type": "int", "value": 4294967297}})",
        R"({"ok": {"type": "int", "value": 5}, "bad": {"type": "float", "value": 1e300}})",
    };
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        // Also waits for the previous round's save, which could otherwise land on top of the text
        // planted below.
        StoredSettings::Reset();
        // Without this, the copy from the previous round could satisfy the check.
        std::filesystem::remove(bad);
        WriteFile(text);
        // A set is a first use as well: it loads the planted file and moves it aside before Save
        // can replace it.
        StoredSettings::SetString("Language", "TH");
        EXPECT_TRUE(StoredSettings::Save());
        std::ifstream kept(bad);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(kept), {}), text);
        EXPECT_TRUE(Logged("moved to " + bad));
        EXPECT_FALSE(StoredSettings::HasKey("bad"));
    }
    // The good entry beside the bad one was kept in the last round.
    EXPECT_EQ(StoredSettings::GetInt("ok"), 5);

    // A readable file stays where it is.
    StoredSettings::Reset();
    // The last save left a well-formed file, so loading it must not create a new ".bad".
    std::filesystem::remove(bad);
    EXPECT_EQ(StoredSettings::GetString("Language"), "TH");
    EXPECT_FALSE(std::filesystem::exists(bad));
}

TEST_F(StoredSettingsTest, FailedSaveKeepsTheOldFile) {
    StoredSettings::SetString("Language", "TH");
    ASSERT_TRUE(StoredSettings::Save());
    // The first write must be done before the folder blocks the temporary path, or it could fail
    // as well.
    FinishFileWrites();
    // A folder where the temporary file must go makes the write fail.
    std::filesystem::create_directory(StoredSettings::FilePath() + ".tmp");
    StoredSettings::SetString("Language", "KR");
    // Still true, since the write fails only later, on the pool.
    EXPECT_TRUE(StoredSettings::Save());
    FinishFileWrites();
    EXPECT_TRUE(Logged("StoredSettings: settings not saved"));
    StoredSettings::Reset();
    EXPECT_EQ(StoredSettings::GetString("Language"), "TH");
}

}  // namespace
}  // namespace engine
