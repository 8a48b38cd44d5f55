/*
 * Checks through whole saves and loads when a record is written and when the write is skipped. The
 * fixture counts save events, so each test reads from the counter whether a save reached the disk.
 * Covered are an unchanged record, a changed one, a file that was removed, a fresh run that has
 * only read the file, a failed write and an unreadable file.
 */
#include "data/persistence/RecordFileDigests.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "data/persistence/LocalDataHandle.h"
#include "engine/core/Engine.h"
#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

struct DigestRecordLocalData : NuvoFramework::Persistent::LocalDataRecord<DigestRecordLocalData> {
    using Self = DigestRecordLocalData;
    int m_count = 0;
    HD_JSON_FIELDS(HD_JSON_FIELD(m_count))
};

class RecordFileDigestsTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A skipped save also returns true, so the return value can't tell it from a written one;
        // this count does.
        token = LocalDataHandle::onSaveData().Add([this] { ++writes; });
    }
    std::string Path() const { return LocalDataHandle::RecordFullPath("DigestRecordLocalData"); }
    std::filesystem::file_time_type Stamp() const { return std::filesystem::last_write_time(Path()); }

    DigestRecordLocalData record;
    int writes = 0;
    engine::HandlerKey token{};
};

TEST_F(RecordFileDigestsTest, ARecordItsFileAlreadyHoldsIsNotWrittenAgain) {
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    EXPECT_EQ(writes, 1);
    // The stamp is set to the file clock's epoch, which a fresh write would replace; finding it
    // again below shows the file was left alone.
    std::filesystem::last_write_time(Path(), std::filesystem::file_time_type{});
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    EXPECT_EQ(writes, 1) << "the same text again";
    EXPECT_EQ(Stamp(), std::filesystem::file_time_type{});

    record.m_count = 7;
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    EXPECT_EQ(writes, 2) << "a changed record";

    // A file removed behind the game's back is written again.
    std::filesystem::remove(Path());
    // The record still matches the digests noted for the last write, so it is the check that the
    // file exists that makes this save write.
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    EXPECT_EQ(writes, 3);
    EXPECT_EQ(LocalDataHandle::LoadRecordFile<DigestRecordLocalData>(Path())->m_count, 7);
}

TEST_F(RecordFileDigestsTest, AFileReadAtLoadCountsAsHeldUntilTheRecordChanges) {
    record.m_count = 3;
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    // A new run on the same folder: nothing is known of the files yet.
    const std::string folder = engine::Application::persistentDataPath();
    engine::Reset();
    // The folder was read before the reset and is put back here, so Path() names the same file in
    // both runs.
    engine::Application::SetPersistentDataPath(folder);
    token = LocalDataHandle::onSaveData().Add([this] { ++writes; });
    writes = 0;

    auto loaded = LocalDataHandle::LoadRecordFile<DigestRecordLocalData>(Path());
    ASSERT_EQ(loaded->m_count, 3);
    // A read leaves no JSON digest, so the skip has to come from the file digest: the record must
    // turn into the very text that was read.
    ASSERT_TRUE(LocalDataHandle::SaveData(*loaded));
    EXPECT_EQ(writes, 0) << "the file holds the loaded record";
    loaded->m_count = 4;
    ASSERT_TRUE(LocalDataHandle::SaveData(*loaded));
    EXPECT_EQ(writes, 1);
}

TEST_F(RecordFileDigestsTest, AFailedWriteLeavesTheFileInDoubtSoTheNextSaveWrites) {
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    record.m_count = 5;
    // A folder where the file should be: the write fails and the old text is unknown.
    std::filesystem::remove(Path());
    std::filesystem::create_directories(Path() + "/blocker");
    EXPECT_FALSE(LocalDataHandle::SaveData(record, false));
    std::filesystem::remove_all(Path());
    // Back to the value of the first save, whose text was noted then. It must be written all the
    // same: one write at first, none for the failed save, one now makes 2.
    record.m_count = 0;
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    EXPECT_EQ(writes, 2) << "the text written first is no longer known to be there";
    EXPECT_EQ(LocalDataHandle::LoadRecordFile<DigestRecordLocalData>(Path())->m_count, 0);
}

TEST_F(RecordFileDigestsTest, AFileSetAsideIsForgotten) {
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    std::ofstream(Path(), std::ios::trunc) << "not a record";
    EXPECT_EQ(LocalDataHandle::LoadRecordFile<DigestRecordLocalData>(Path())->m_count, 0);
    EXPECT_TRUE(Logged("is unreadable"));
    // The record hasn't changed since its first save, so a leftover entry for the old text must
    // not hold this write back.
    ASSERT_TRUE(LocalDataHandle::SaveData(record));
    EXPECT_EQ(writes, 2) << "the same record, but its file was moved aside";
    EXPECT_TRUE(std::filesystem::exists(Path()));
}

}  // namespace
