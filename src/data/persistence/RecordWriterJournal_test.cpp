/*
 * Checks the journal's block format directly and its replay through real record loads and saves.
 * The format tests build blocks with Entry and Journal and then cut, change or extend them. The
 * replay tests lay a journal, and in some cases an old record file, into the record folder and
 * read m_version back, so the number tells which text won. A replay happens once for each folder
 * until engine::Reset, which is why the cases that share a path reset between them.
 */
#include "data/persistence/RecordWriterJournal.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/persistence/LocalAndCloudMgr.h"
#include "data/persistence/LocalDataHandle.h"
#include "data/persistence/RecordFileDigests.h"
#include "data/persistence/RecordWriter.h"
#include "engine/core/Engine.h"
#include "engine/platform/File.h"
#include "engine/testing/EngineTest.h"
#include "data/RecordTestKit.h"

namespace {

using engine::File;

using namespace record_test;

// A record file's text, as the writers make it.
std::string FileText(int version) {
    // Encrypted like a real record so that loading can read it; the version is its only content
    // and marks the text.
    return *LocalAndCloudMgr::Instance().Encrypt("{\"m_version\":" + std::to_string(version) + "}");
}

// Owns the strings that the EntryViews in Journal point into; they must live until Encode has
// copied them.
struct Owned {
    std::string name, text, digest;
};

engine::Bytes Journal(const std::vector<Owned>& entries) {
    std::vector<RecordWriterJournal::EntryView> views;
    for (const Owned& e : entries) views.push_back({e.name, e.text, e.digest});
    return RecordWriterJournal::Encode(views);
}

Owned Entry(const std::string& name, std::string text) {
    // Taken before the text is moved away in the next line.
    std::string digest = RecordFileDigests::DigestOf(text);
    return Owned{name, std::move(text), std::move(digest)};
}

class RecordWriterJournalTest : public engine::testing::EngineTest {
protected:
    std::string Folder() const {
        return std::filesystem::path(LocalDataHandle::RecordFullPath("CoinsLocalData")).parent_path().string();
    }
    std::string JournalPath() const { return RecordWriterJournal::PathIn(Folder()); }
    // ASSERT_TRUE returns from this helper only; the calling test runs on, though it is marked as
    // failed.
    void Put(const engine::Bytes& bytes) const {
        std::filesystem::create_directories(Folder());
        ASSERT_TRUE(File::WriteAllBytes(JournalPath(), bytes));
    }
    void PutRecord(const std::string& name, int version) const {
        std::filesystem::create_directories(Folder());
        const std::string text = FileText(version);
        ASSERT_TRUE(
            File::WriteAllBytes(LocalDataHandle::RecordFullPath(name), engine::Bytes(text.begin(), text.end())));
    }
    template <class M>
    static int Loaded() {
        return LocalDataHandle::LoadData<M>()->m_version;
    }
    std::uintmax_t JournalSize() const { return std::filesystem::file_size(JournalPath()); }
};

TEST_F(RecordWriterJournalTest, OnlyAWholeJournalDecodes) {
    // The second entry has an empty text: a size of 0 must come back as an entry and not end the
    // list.
    const std::vector<Owned> entries{Entry("CoinsLocalData.bin", FileText(2)), Entry("GemsLocalData.bin", "")};
    const engine::Bytes whole = Journal(entries);
    const auto decoded = RecordWriterJournal::Decode(whole);
    ASSERT_TRUE(decoded);
    ASSERT_EQ(decoded->size(), 2u);
    EXPECT_EQ((*decoded)[0].fileName, "CoinsLocalData.bin");
    EXPECT_EQ((*decoded)[0].text, entries[0].text);
    EXPECT_EQ((*decoded)[1].text, "");
    // No entries still make a whole journal, while the cut to 0 bytes below must be refused.
    EXPECT_TRUE(RecordWriterJournal::Decode(Journal({})));

    // Cut anywhere, or a byte changed anywhere, it is torn.
    for (std::size_t size = 0; size < whole.size(); ++size)
        EXPECT_FALSE(RecordWriterJournal::Decode(engine::Bytes(whole.begin(), whole.begin() + size)))
            << "cut at " << size;
    for (std::size_t at = 0; at < whole.size(); ++at) {
        engine::Bytes changed = whole;
        // Flipping one bit makes every byte differ. A letter changes only its case, 'E' to 'e', so
        // marks and digests have to match exactly.
        changed[at] ^= 0x20;
        EXPECT_FALSE(RecordWriterJournal::Decode(changed)) << "byte " << at;
    }
    engine::Bytes longer = whole;
    // Even a byte that could begin another entry is refused after the commit digest.
    longer.push_back('E');
    EXPECT_FALSE(RecordWriterJournal::Decode(longer));
}

TEST_F(RecordWriterJournalTest, AJournalNamesOnlyFilesInItsOwnFolder) {
    // These blocks are well formed and their digests are right, so only the name check can refuse
    // them.
    for (const char* name : {"", ".", "..", "../CoinsLocalData.bin", "/tmp/x.bin", "sub/x.bin", "a\\b.bin"}) {
        SCOPED_TRACE(name);
        EXPECT_FALSE(RecordWriterJournal::Decode(Journal({Entry(name, FileText(1))})));
    }
    // One character over the limit of 255, so the size is refused before the name is read.
    EXPECT_FALSE(RecordWriterJournal::Decode(Journal({Entry(std::string(256, 'a'), "x")})));
}

// A stopped run's journal, found before the records load.
TEST_F(RecordWriterJournalTest, AWholeJournalIsWrittenOutBeforeTheRecordsLoadAndATornOneIsDropped) {
    struct Case {
        const char* what;
        bool journal;
        std::size_t cut;  // bytes cut off its end
        int coins, gems;  // the versions loaded: 1 is the old file, 0 a fresh record
    };
    // Cutting 5 bytes leaves both entries whole and shortens the closing digest from 40 to 35
    // characters, so a replay that trusted single entries would wrongly load version 2.
    for (const Case& c : {Case{"whole", true, 0, 2, 2}, Case{"torn", true, 5, 1, 0}, Case{"absent", false, 0, 1, 0}}) {
        SCOPED_TRACE(c.what);
        engine::Console::ClearLines();
        std::filesystem::remove_all(Folder());
        PutRecord("CoinsLocalData", 1);
        if (c.journal) {
            engine::Bytes bytes =
                Journal({Entry("CoinsLocalData.bin", FileText(2)), Entry("GemsLocalData.bin", FileText(2))});
            bytes.resize(bytes.size() - c.cut);
            Put(bytes);
        }
        // The test asks for no replay itself; loading the first record must bring it about.
        EXPECT_EQ(Loaded<CoinsLocalData>(), c.coins);
        EXPECT_EQ(Loaded<GemsLocalData>(), c.gems);
        if (c.journal) {
            EXPECT_EQ(JournalSize(), 0u) << "the journal is done with";
        }
        EXPECT_EQ(Logged("written again from the save journal"), c.coins == 2);
        EXPECT_EQ(Logged("is incomplete and dropped"), c.journal && c.cut > 0);
        EXPECT_FALSE(File::Exists(LocalDataHandle::RecordFullPath("CoinsLocalData") + ".origin"));
        // Once a run: a journal put there later is no stopped run's.
        Put(Journal({Entry("CoinsLocalData.bin", FileText(7))}));
        EXPECT_EQ(Loaded<CoinsLocalData>(), c.coins);
        // Runs the hook that forgets the replayed folders. Without it the next case, at the same
        // path, would have its journal left unread.
        engine::Reset();
    }
}

// A batch never replaces a journal that was not written out.
TEST_F(RecordWriterJournalTest, TheWritersWriteOutAStoppedRunsJournalBeforeTheirOwn) {
    // The journal names only the gems and the save below only the coins, so version 5 would be
    // lost if the batch's journal replaced this one first.
    Put(Journal({Entry("GemsLocalData.bin", FileText(5))}));
    CoinsLocalData coins;
    coins.m_version = 3;
    coins.SaveFlag();
    coins.SaveImmit();
    // WaitIdle would be too early here: the journal may still hold the batch until the files are
    // synced.
    RecordWriter::WaitSettled();
    EXPECT_EQ(Loaded<GemsLocalData>(), 5);
    EXPECT_EQ(Loaded<CoinsLocalData>(), 3);
    EXPECT_EQ(JournalSize(), 0u) << "emptied once the batch's files are synced";
}

}  // namespace
