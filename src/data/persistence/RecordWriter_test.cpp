/*
 * Drives the record writers through the records' own save calls and checks the version in each
 * file, the count of written events and the log. In Threaded mode the batches race with the test,
 * so it checks order and final state. In Manual mode pool work stands still until it is drained,
 * which lets a test look between handing over and writing. Outcomes come back through ReportWrites
 * or WaitForWrites on the main thread, so a file can already be new while its event or failure is
 * still unreported.
 */
#include "data/persistence/RecordWriter.h"

#include <gtest/gtest.h>

#include <thread>

#include "data/persistence/LocalDataHandle.h"
#include "engine/core/Console.h"
#include "engine/platform/Application.h"
#include "engine/platform/File.h"
#include "engine/platform/ThreadPool.h"
#include "engine/testing/EngineTest.h"
#include "data/RecordTestKit.h"

namespace {

using engine::File;
using namespace record_test;

class RecordWriterTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        token = LocalDataHandle::onSaveData().Add([this] {
            ++writes;
            if (std::this_thread::get_id() != mainThread) ++writesOffMain;
        });
    }
    void TearDown() override {
        // The pool mode and the faults are static state; left as they are, they could reach into
        // the next test.
        engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Threaded);
        File::ResetFaults();
        EngineTest::TearDown();
    }
    /// The version the record's file holds; -1 when there is none.
    template <class M>
    static int OnDisk() {
        const std::string path = LocalDataHandle::RecordFullPath(engine::SimpleTypeName<M>());
        if (!File::Exists(path)) return -1;
        return LocalDataHandle::LoadRecordFile<M>(path)->m_version;
    }
    template <class M>
    static void Change(M& record, int version) {
        record.m_version = version;
        // Without the mark SaveQueued hands nothing over, so setting the version alone would not
        // reach the disk.
        record.SaveFlag();
    }

    // Taken when the fixture is built, on the thread that then runs the test body, so the handler
    // can recognise a pool thread.
    std::thread::id mainThread = std::this_thread::get_id();
    int writes = 0;
    int writesOffMain = 0;
    engine::HandlerKey token{};
};

// Passes queue while earlier batches still write; an immediate save waits its turn.
TEST_F(RecordWriterTest, EachFileOnlyMovesForwardAndEndsWithItsLastText) {
    CoinsLocalData coins;
    GemsLocalData gems;
    KeysLocalData keys;
    // A missing file reads as -1, below each version written here, so the order checks hold before
    // the first write too.
    int seenCoins = -1, seenGems = -1;
    // The records change at different steps, so the batches carry different mixes. Round 60
    // divides by 2 and by 10, so all three records end at version 60.
    for (int version = 1; version <= 60; ++version) {
        Change(coins, version);
        if (version % 2 == 0) Change(gems, version);
        if (version % 7 == 0) Change(keys, version);
        coins.SaveQueued();
        gems.SaveQueued();
        // The keys queued at 7 may still be on their way when 10 is saved at once; the older text
        // must not land after it.
        if (version % 10 == 0) {
            Change(keys, version);
            keys.SaveImmit();
            EXPECT_EQ(OnDisk<KeysLocalData>(), version) << "an immediate save is on disk when it returns";
        } else {
            keys.SaveQueued();
        }
        // The file may lag behind or skip versions, since a batch takes only the latest text of a
        // record; going backwards is the error.
        const int nowCoins = OnDisk<CoinsLocalData>(), nowGems = OnDisk<GemsLocalData>();
        EXPECT_GE(nowCoins, seenCoins) << "at version " << version;
        EXPECT_GE(nowGems, seenGems) << "at version " << version;
        seenCoins = nowCoins;
        seenGems = nowGems;
        LocalDataHandle::ReportWrites();
    }
    LocalDataHandle::WaitForWrites();
    EXPECT_EQ(OnDisk<CoinsLocalData>(), 60);
    EXPECT_EQ(OnDisk<GemsLocalData>(), 60);
    EXPECT_EQ(OnDisk<KeysLocalData>(), 60);
    EXPECT_FALSE(RecordWriter::Busy());
    // At least one write for each of the three records; the exact count depends on how the texts
    // fell into batches.
    EXPECT_GE(writes, 3);
    EXPECT_EQ(writesOffMain, 0) << "the written event is raised on the main thread";
    EXPECT_FALSE(Logged("SaveText"));
}

TEST_F(RecordWriterTest, TheSavePassLeavesTheFileWorkToThePool) {
    // Queued work now waits for DrainPool, so the state before the write can be checked without a
    // race.
    engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Manual);
    CoinsLocalData coins;
    Change(coins, 3);
    coins.SaveQueued();
    EXPECT_EQ(OnDisk<CoinsLocalData>(), -1) << "nothing written on the main thread";
    EXPECT_TRUE(RecordWriter::Busy());
    coins.SaveQueued();  // no longer marked: nothing more handed over
    EXPECT_GT(engine::ThreadPool::DrainPool(), 0u);
    EXPECT_EQ(OnDisk<CoinsLocalData>(), 3);
    EXPECT_EQ(writes, 0) << "reported at the next pass";
    LocalDataHandle::ReportWrites();
    EXPECT_EQ(writes, 1);

    // The same text again is no write.
    coins.SaveFlag();
    // Marked again but still at version 3: the mark alone must not lead to another written event.
    coins.SaveQueued();
    engine::ThreadPool::DrainPool();
    LocalDataHandle::ReportWrites();
    EXPECT_EQ(writes, 1);
}

// The frames do not wait for a batch's syncs, but a batch that must wait for them hands
// its outcome back in the frame it was handed over in, as any other.
TEST_F(RecordWriterTest, ABatchWaitingForTheSyncsBeforeItHoldsTheFrameItWasHandedIn) {
    CoinsLocalData coins;
    GemsLocalData gems;
    Change(coins, 1);
    coins.SaveQueued();
    ASSERT_TRUE(engine::ThreadPool::WaitFrameWorkFor(5));
    LocalDataHandle::ReportWrites();
    EXPECT_EQ(writes, 1) << "the written record is reported before its sync";
    // Another record, handed over while the first batch's syncs may still be running; its outcome
    // must be there after one wait all the same.
    Change(gems, 1);
    gems.SaveQueued();
    ASSERT_TRUE(engine::ThreadPool::WaitFrameWorkFor(5));
    LocalDataHandle::ReportWrites();
    EXPECT_EQ(writes, 2) << "a frame went on before the batch waiting for the syncs was written";
    EXPECT_EQ(OnDisk<GemsLocalData>(), 1);
    // The wait for frame work does not cover the syncs, so they are given their end here, before
    // the teardown.
    RecordWriter::WaitSettled();
}

// A pass's texts go to the disk together at its end; a wait or an immediate save inside
// it must not hang on what it holds back.
TEST_F(RecordWriterTest, APassHoldsItsTextsBackUntilItEnds) {
    engine::ThreadPool::SetMode(engine::ThreadPool::Mode::Manual);
    CoinsLocalData coins;
    GemsLocalData gems;
    KeysLocalData keys;
    {
        // The closing brace ends the pass, and its destructor lets the held texts go as one batch.
        const RecordWriter::Pass pass;
        Change(coins, 1);
        coins.SaveQueued();
        Change(gems, 1);
        gems.SaveQueued();
        EXPECT_EQ(engine::ThreadPool::DrainPool(), 0u) << "nothing starts inside the pass";
        // A text held back counts as waiting although no work has started for it.
        EXPECT_TRUE(RecordWriter::Busy());
    }
    EXPECT_GT(engine::ThreadPool::DrainPool(), 0u);
    EXPECT_EQ(OnDisk<CoinsLocalData>(), 1);
    EXPECT_EQ(OnDisk<GemsLocalData>(), 1);

    {
        // Nothing drains the pool in this block, so SaveImmit and WaitIdle must get the held texts
        // written themselves while the pass is still open.
        const RecordWriter::Pass pass;
        Change(coins, 2);
        coins.SaveQueued();
        Change(keys, 2);
        keys.SaveImmit();
        EXPECT_EQ(OnDisk<KeysLocalData>(), 2);
        EXPECT_EQ(OnDisk<CoinsLocalData>(), 2) << "the held text went with the immediate one";
        Change(gems, 2);
        gems.SaveQueued();
        RecordWriter::WaitIdle();
        EXPECT_EQ(OnDisk<GemsLocalData>(), 2);
    }
    // Everything went out before the pass closed, so its end has nothing left to start.
    EXPECT_FALSE(RecordWriter::Busy());
}

TEST_F(RecordWriterTest, AWriteThatFailsOnThePoolKeepsTheOldFileAndMarksTheRecordAgain) {
    // One fault hits the writing of the new text, the other the rename over the record file;
    // version 1 must survive both.
    for (auto fault : {engine::FileFault::Write, engine::FileFault::Rename}) {
        SCOPED_TRACE(fault == engine::FileFault::Write ? "write" : "rename");
        engine::Console::ClearLines();
        CoinsLocalData coins;
        Change(coins, 1);
        coins.SaveImmit();
        // The save above only sets up the old file, so counting starts after it.
        writes = 0;

        Change(coins, 2);
        File::InjectFault(fault);
        coins.SaveQueued();
        // This wait leaves the outcome uncollected, unlike WaitForWrites, so the silence of the
        // log can be checked before ReportWrites.
        RecordWriter::WaitIdle();
        EXPECT_FALSE(Logged("SaveText")) << "reported on the main thread, at the next pass";
        LocalDataHandle::ReportWrites();
        EXPECT_EQ(LinesWith("<color=green>SaveText: Rename File Failed.").size(), 1u);
        EXPECT_EQ(OnDisk<CoinsLocalData>(), 1);
        EXPECT_EQ(writes, 0);

        // Failing again logs nothing more; the pass after that writes it, unasked.
        File::InjectFault(fault);
        // The test does not mark the record again; it is handed over because reporting the failure
        // did so. A fault spoils one attempt, hence the second injection above and none for the
        // third save.
        coins.SaveQueued();
        LocalDataHandle::WaitForWrites();
        EXPECT_EQ(LinesWith("SaveText: Rename File Failed.").size(), 1u);
        coins.SaveQueued();
        LocalDataHandle::WaitForWrites();
        EXPECT_EQ(OnDisk<CoinsLocalData>(), 2);
        EXPECT_EQ(writes, 1);
        // The successful write left no mark behind, so this save adds no event.
        coins.SaveQueued();
        LocalDataHandle::WaitForWrites();
        EXPECT_EQ(writes, 1) << "written once";
    }
}

}  // namespace
