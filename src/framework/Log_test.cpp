/*
 * Checks the logging facade through the lines the engine console records, and the file logger
 * through the file it leaves behind. The fixture installs a fresh logger before each test, and the
 * tests then compare line counts, texts and types. Levels, disabling, colour tags, exception texts
 * and the engine reset are covered in turn.
 */
#include "framework/Log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/testing/EngineTest.h"
#include "framework/FileLogger.h"
#include "framework/GameException.h"

namespace {

class LogTest : public engine::testing::EngineTest {
protected:
    // The base set-up runs first, so the logger is installed into an engine that is already
    // prepared.
    void SetUp() override {
        EngineTest::SetUp();
        Log::Install();
    }
    std::size_t Count() const { return engine::Console::Lines().size(); }
};

TEST_F(LogTest, LevelFilterTable) {
    struct Case {
        int level;
        bool debug, info, warning, formattedTrace, colouredTrace;
    };
    // Each row gives a LogLevel and which calls should write. Plain and coloured traces differ at
    // level 2, because Trace is filtered as debug and TraceF as trace. Level 5 silences everything
    // that has a level, leaving errors and Console.
    const Case cases[] = {
        {1, true, true, true, true, true},     {2, true, true, true, false, true},
        {3, false, true, true, false, false},  {4, false, false, true, false, false},
        {5, false, false, false, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("LogLevel " + std::to_string(c.level));
        Options::Instance().LogLevel = c.level;
        auto wrote = [this](auto&& call) {
            // Clearing first means a non-zero count can only come from this call.
            engine::Console::ClearLines();
            call();
            return Count() > 0;
        };
        EXPECT_EQ(wrote([] { Log::Debug("d", LogColor::green); }), c.debug);
        EXPECT_EQ(wrote([] { Log::Info("i", LogColor::green); }), c.info);
        EXPECT_EQ(wrote([] { Log::Warning("w", LogColor::green); }), c.warning);
        EXPECT_EQ(wrote([] { Log::TraceF("t {0}", 1); }), c.formattedTrace);
        EXPECT_EQ(wrote([] { Log::Trace("t", LogColor::green); }), c.colouredTrace);
        EXPECT_TRUE(wrote([] { Log::Error("e", LogColor::red); }));
        EXPECT_TRUE(wrote([] { Log::ErrorF("e {0}", 2); }));
        EXPECT_TRUE(wrote([] { Log::Console("c"); }));

        // A lazy message is made exactly when its line is written.
        int made = 0;
        auto make = [&made] {
            ++made;
            return std::string("m");
        };
        EXPECT_EQ(wrote([&] { Log::Debug(make, LogColor::green); }), c.debug);
        EXPECT_EQ(wrote([&] { Log::Info(make, LogColor::green); }), c.info);
        EXPECT_EQ(wrote([&] { Log::Warning(make, LogColor::green); }), c.warning);
        EXPECT_TRUE(wrote([&] { Log::Error(make, LogColor::red); }));
        // The extra 1 is the error, which has no level. At LogLevel 3 the sum is 0 + 1 + 1 + 1 =
        // 3; a higher count would mean a message was built and then thrown away.
        EXPECT_EQ(made, int(c.debug) + int(c.info) + int(c.warning) + 1);
    }
}

TEST_F(LogTest, DisabledWritesNothingAtAllAndSilencesTheEngine) {
    Log::SetEnable(false);
    Log::Error("e", LogColor::red);
    Log::Info("i", LogColor::green);
    Log::Console("c");
    bool made = false;
    // Error has no level test, so the disabled logger alone must keep the callable from running.
    Log::Error(
        [&made] {
            made = true;
            return std::string("lazy");
        },
        LogColor::red);
    EXPECT_FALSE(made);
    // Written past the facade, to show that disabling the logger mutes the engine console too.
    engine::Console::Log("the engine's own line");
    EXPECT_EQ(Count(), 0u);
    Log::SetEnable(true);
    Log::Info("back", LogColor::green);
    // Exactly one line: what was logged while disabled is dropped, not queued.
    EXPECT_EQ(Count(), 1u);
}

TEST_F(LogTest, ColourTagsAndStackTraces) {
    Log::Info("StartUp", LogColor::green);
    EXPECT_EQ(engine::Console::Lines().back().text, "<color=green>StartUp</color>");
    EXPECT_EQ(engine::Console::Lines().back().type, engine::LogType::Log);

    Log::Warning("careful", LogColor::yellow);
    EXPECT_EQ(engine::Console::Lines().back().text, "<color=yellow>careful</color>");
    EXPECT_EQ(engine::Console::Lines().back().type, engine::LogType::Warning);

    Log::Error("broken", LogColor::red);
    const std::string err = engine::Console::Lines().back().text;
    EXPECT_EQ(engine::Console::Lines().back().type, engine::LogType::Error);
    // The newline after the message is where the stack begins; the closing tag comes after the
    // stack, so the colour covers both.
    EXPECT_TRUE(err.starts_with("<color=red>broken\n")) << err;
    EXPECT_TRUE(err.ends_with("</color>"));
    EXPECT_GT(err.size(), std::string("<color=red>broken\n</color>").size());  // a stack is in there

    // The placeholders are swapped on purpose: {1} takes 7 and {0} takes "a", which proves that
    // they go by position.
    Log::InfoF("{1}-{0}", "a", 7);
    EXPECT_EQ(engine::Console::Lines().back().text, "<color=green>7-a</color>");

    // A lazy line reads as the plain one.
    Log::Warning([] { return std::string("lazy"); }, LogColor::yellow);
    EXPECT_EQ(engine::Console::Lines().back().text, "<color=yellow>lazy</color>");
    EXPECT_EQ(engine::Console::Lines().back().type, engine::LogType::Warning);
    Log::Error([] { return std::string("lazy"); }, LogColor::red);
    EXPECT_TRUE(engine::Console::Lines().back().text.starts_with("<color=red>lazy\n"));
}

// The stored trace is placed before the message. An exception without one logs its message alone,
// with no stack added from the logging call.
TEST_F(LogTest, ExceptionsWithAndWithoutAStackTraceEntry) {
    GameException withTrace("it failed");
    withTrace.Data["StackTrace"] = "at Somewhere()";
    Log::Error(withTrace);
    EXPECT_EQ(engine::Console::Lines().back().text, "<color=green>at Somewhere()\nit failed</color>");
    Log::Error(std::runtime_error("plain"));
    EXPECT_EQ(engine::Console::Lines().back().text, "<color=green>plain</color>");
}

TEST_F(LogTest, FileLoggerReplacesAnOlderLongerFile) {
    const std::string path = tempDir + "/game.log";
    {
        std::ofstream old(path);
        old << "an older and much longer log file\nwith a second line\n";
    }
    {
        // The inner block destroys the logger before the file is read back, and the earlier block
        // likewise closes the old file before the logger opens it.
        FileLogger logger(path);
        logger.Info("one", LogColor::green);
        logger.Error("two", LogColor::red);
        LogArgs args;
        args.push_back(3);
        logger.Fatal("three {0}", args);
        logger.SetEnable(false);
        logger.Info("not written", LogColor::green);
    }
    std::ifstream in(path);
    std::stringstream all;
    all << in.rdbuf();
    // An exact match shows that nothing of the longer old file remains, that no colour tags are
    // written and that the line after disabling is missing.
    EXPECT_EQ(all.str(), "one\ntwo\nthree 3\n");
}

}  // namespace

namespace {

TEST_F(LogTest, ADisabledLoggerDoesNotOutliveTheTest) {
    Log::SetEnable(false);
    // The reset hook drops the disabled logger, so the next Info finds none and Enable() creates a
    // new one that writes.
    engine::Reset();
    Log::Info("after reset", LogColor::green);
    EXPECT_EQ(Count(), 1u);
}

}  // namespace
