/*
 * Checks the date parser against a table of accepted and refused texts, then runs the whole
 * routine against a local server and waits for the clock to show the served date.
 */
#include "framework/WebTime.h"

#include <gtest/gtest.h>

#include "engine/core/Loop.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "framework/GameDriver.h"
#include "framework/TimeTools.h"

namespace {

using WebTimeTest = engine::testing::EngineTest;

TEST_F(WebTimeTest, ParsesHttpDatesAsUtc) {
    struct Case {
        const char* text;
        std::optional<std::int64_t> seconds;
    };
    // The GMT and +0200 rows name the same instant, so they share one expected value; the refused
    // rows lack a zone, a weekday, a known month or any text.
    const Case cases[] = {
        {"Thu, 01 Jan 1970 00:00:00 GMT", 0},
        {"Mon, 28 Dec 2026 20:07:25 GMT", 1798488445},
        {"Mon, 28 Dec 2026 22:07:25 +0200", 1798488445},
        {"Mon, 28 Dec 2026 20:07:25", std::nullopt},
        {"28 Dec 2026 20:07:25 GMT", std::nullopt},
        {"Mon, 28 Foo 2026 20:07:25 GMT", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(WebTime::FormattingGMT(c.text), c.seconds);
    }
    EXPECT_TRUE(Logged("时间转换错误..."));
}

TEST_F(WebTimeTest, SetsTheClockFromTheDateHeader) {
    engine::testing::LoopbackServer server;
    server.server.Get("/time", [](const httplib::Request&, httplib::Response& res) {
        res.set_header("Date", "Mon, 28 Dec 2026 20:07:25 GMT");
        res.set_content("", "text/plain");
    });
    WebTime::SetUrl(server.base() + "/time");
    TimeTools::Instance();
    GameDriver::Instance()->StartRoutine(WebTime::GetWebTime());
    engine::testing::StepUntil([] { return TimeTools::GetTimeStamp() == 1798488445; });
    EXPECT_EQ(TimeTools::GetTimeStamp(), 1798488445);
    // The address is static and would otherwise carry over into later tests.
    WebTime::SetUrl("");
}

}  // namespace
