/*
 * Checks how server rows stand in for local config rows, and how the remote configuration and the
 * review flag are fetched, kept and looked up. The first fixture feeds JSON text straight to the
 * `ZarnetConfig` singleton; the second sets a reply on a loopback server, runs a fetch routine to
 * its end through the game driver and then reads the singleton. Results are judged by the rows
 * `Formula::GetConfig` hands out, by pointer as well as by value, and by the log lines. Since
 * settings, platform and country are shared state, a test sets them before the fetch or lookup
 * that reads them.
 */
#include "platform/ZarnetConfig.h"

#include <nlohmann/json.hpp>

#include "config/FuncOpenConfig.h"
#include "config/IapConfig.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "engine/testing/EngineTest.h"
#include "engine/testing/LoopbackServer.h"
#include "engine/testing/LoopbackTlsServer.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "platform/ZarnetServiceSettings.h"

namespace {

class ZarnetConfigTest : public engine::testing::EngineTest {};

TEST_F(ZarnetConfigTest, OverrideRowsFillMissingFieldsFromTheLocalRow) {
    auto& dic = FuncOpenConfig::ConfigDic();
    FuncOpenConfig* local = *dic.TryGet(102);
    // Only two columns are sent, so `UnlockIcon` below can only come from the local row of id 102.
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"FuncOpenConfig": [{"ID": 102, "UnlockValue": 7, "ToIconScale": 0.25}]})");
    FuncOpenConfig* row = Formula::GetConfig(dic, 102);
    ASSERT_NE(row, nullptr);
    // The override must be an object of its own: writing 7 into the local row would lose its
    // 100001, which is checked further down.
    EXPECT_NE(row, local);
    EXPECT_EQ(row->UnlockValue, 7);
    EXPECT_FLOAT_EQ(row->ToIconScale, 0.25f);
    EXPECT_EQ(row->UnlockIcon, local->UnlockIcon) << "copied from the local row";
    EXPECT_EQ(local->UnlockValue, 100001) << "the local table is unchanged";
    // Position 1 of the list holds the local row with id 102. The lookup goes from the position to
    // that id and then to the override, so both ways must end at the same pointer.
    EXPECT_EQ(Formula::GetConfig(FuncOpenConfig::ConfigList(), 1), row) << "by position too";
    // An override of an id that exists locally logs nothing, unlike the new id in the next test.
    EXPECT_TRUE(engine::Console::Lines().empty());
}

TEST_F(ZarnetConfigTest, NewIdsAreLoggedByTheTableAndServedWithoutErrors) {
    // Id 900 has no local row to copy from, and the search for one is what logs the line expected
    // next.
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"FuncOpenConfig": [{"ID": 900, "MenueName": "Prefabs/UI/Shop"}]})");
    EXPECT_TRUE(Logged("FuncOpenConfig 没有ID:900"));
    // Drops the line logged while adding, so that the empty check after the lookup speaks for the
    // lookup alone.
    engine::Console::ClearLines();
    FuncOpenConfig* row = Formula::GetConfig(FuncOpenConfig::ConfigDic(), 900);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->MenueName, "Prefabs/UI/Shop");
    // The column was neither sent nor copied, so it stays at its default of 0.
    EXPECT_EQ(row->UnlockValue, 0);
    EXPECT_TRUE(engine::Console::Lines().empty());
    // Id 901 is in neither the local table nor the server rows: the answer is null and the lookup
    // logs it.
    EXPECT_EQ(Formula::GetConfig(FuncOpenConfig::ConfigDic(), 901), nullptr);
    EXPECT_TRUE(Logged("策划策划策划检查！！！配置FuncOpenConfig不存在ID:901"));
}

TEST_F(ZarnetConfigTest, BadTablesAndObjectsAreLoggedAndSkipped) {
    // Three bad entries come before one good one: an unknown table, an object without "ID" and
    // text for the int column `Type`. The row for 103 stands last on purpose, since its 4 arrives
    // only if a skipped entry does not end the loop.
    ZarnetConfig::Instance().AddServerXLSXConfig(
        R"({"NoSuchConfig": [{"ID": 1}], "FuncOpenConfig": [{"Type": 3}, {"ID": 101, "Type": "x"}, {"ID": 103, "Type": 4}]})");
    EXPECT_TRUE(Logged("服务器表配置错误,表NoSuchConfig没有对应本地类"));
    EXPECT_TRUE(Logged("服务器表配置错误,表FuncOpenConfig没有配置ID字段"));
    EXPECT_TRUE(Logged("Type is not a int, local value kept"));
    EXPECT_EQ(Formula::GetConfig(FuncOpenConfig::ConfigDic(), 103)->Type, 4) << "later objects still load";
    // Text that does not parse has to end in a log line, not in an exception that reaches the
    // caller.
    ZarnetConfig::Instance().AddServerXLSXConfig("not json");
    EXPECT_TRUE(Logged("not a JSON object"));
}

TEST_F(ZarnetConfigTest, ALaterRowReplacesTheEarlierOne) {
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"FuncOpenConfig": [{"ID": 101, "Type": 5}]})");
    // The same id is sent again in a second call, so the newer 6 must win over the stored 5.
    ZarnetConfig::Instance().AddServerXLSXConfig(R"({"FuncOpenConfig": [{"ID": 101, "Type": 6}]})");
    EXPECT_EQ(Formula::GetConfig(FuncOpenConfig::ConfigDic(), 101)->Type, 6);
    // No server row stands behind position 99, so the answer comes back with a null row.
    EXPECT_EQ(ZarnetConfig::Instance().GetServerXLSXConfigByIndex("FuncOpenConfig", 99).row, nullptr);
}

}  // namespace

namespace {

using nlohmann::json;
using engine::testing::LoopbackServer;
using engine::testing::StepUntil;

/// The reply envelope of the maker's services around `data`.
std::string Envelope(const json& data, int code = 200) { return json{{"code", code}, {"data", data.dump()}}.dump(); }

// Serves both services from one loopback server. The handlers run on the server's threads while
// the test runs on its own, so `body`, `status` and `lastQuery` are touched only under `mutex`.
class ZarnetRemoteConfigTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetVersion("1.4.0");
        // The country is asked from Java; this recorded answer replaces the device's, and a test
        // can change it between lookups.
        engine::JavaRecorder::Answer("com.zarnet.qjt.gp.other.ZarnetOther", "getCountryCode", std::string("BR"));
        ZarnetServiceSettings& s = ZarnetServiceSettings::Instance();
        s.remoteConfigUrl = server.base();
        // The extra slash checks the joining of address and path: kept, it would give a double
        // slash and miss the handler's path.
        s.reviewUrl = server.base() + "/";
        s.androidCode = "0123456789abcdef0123456789abcdef";
        // The space and the ampersand need escaping. Sent raw, the ampersand would end the value
        // after "app 7".
        s.androidAppId = "app 7&x";
        s.iosCode = "fedcba9876543210fedcba9876543210";
        s.iosAppId = "ios9";
        s.reviewCode = "123e4567-e89b-12d3-a456-426614174000";
        // Both paths share one handler, so `LastQuery` tells of the latest request to either
        // service.
        for (const char* path : {configPath, reviewPath})
            server.server.Get(path, [this](const httplib::Request& req, httplib::Response& res) {
                std::lock_guard lock(mutex);
                lastQuery = req.params;
                res.status = status;
                res.set_content(body, "application/json");
            });
    }
    // Sets text and status under one lock, so a reply cannot pair a new body with an old status.
    // It holds for later requests until the next call.
    void Serve(std::string text, int code = 200) {
        std::lock_guard lock(mutex);
        body = std::move(text);
        status = code;
    }
    httplib::Params LastQuery() {
        std::lock_guard lock(mutex);
        return lastQuery;
    }
    // Runs `routine` to its end: an outer routine awaits it and then sets `done`, while this
    // thread steps the engine until the flag is seen.
    void Run(engine::Routine routine) {
        bool done = false;
        // The lambda captures nothing and gets its state as parameters, because a coroutine copies
        // parameters into its frame, whereas captures would die with the temporary lambda at the
        // end of this statement.
        GameDriver::Instance()->StartRoutine([](engine::Routine r, bool* done) -> engine::Routine {
            co_await std::move(r);
            *done = true;
        }(std::move(routine), &done));
        ASSERT_TRUE(StepUntil([&] { return done; }));
    }
    static constexpr const char* configPath = "/client-api/rfm/client/refresh-config/get-by-code";
    static constexpr const char* reviewPath = "/ServerLink/server/getUrl4codeAndType";
    LoopbackServer server;
    std::mutex mutex;
    std::string body;
    int status = 200;
    httplib::Params lastQuery;
    static ZarnetConfig& Config() { return ZarnetConfig::Instance(); }
};

TEST_F(ZarnetRemoteConfigTest, LookupPrefersVersionThenCountryThenPlatformThenGlobal) {
    // "A" stands on all four levels as 1, 2, 3 and 4 (for Android), so the number read tells which
    // level answered. The other keys start lower down: "B" at the country, "C" at the platform,
    // "D" and "E" in `GlobalConfig`.
    const json doc = {
        {"Android",
         {{"BR", {{"1.4.0", {{"A", 1}}}, {"9.9.9", {{"B", 99}}}, {"A", 2}, {"B", 2}}}, {"A", 3}, {"B", 3}, {"C", 3}}},
        {"Ios", {{"BR", {{"1.4.0", {{"A", "ios"}}}}}}},
        {"GlobalConfig", {{"A", 4}, {"D", true}, {"E", 2.5}}}};
    EXPECT_TRUE(Config().GetConfig("A").is_null()) << "no document yet";
    Serve(Envelope(doc));
    Run(Config().GetGlobalConfig());
    httplib::Params query = LastQuery();
    EXPECT_EQ(query.find("code")->second, "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(query.find("appId")->second, "app 7&x");

    struct Case {
        engine::Platform platform;
        const char* country;
        const char* key;
        json expected;
    };
    // For "B" in "BR" the 1.4.0 block has no such key, so the country's 2 is the answer; the 99
    // belongs to version 9.9.9 and must not show.
    const Case cases[] = {
        {engine::Platform::Android, "BR", "A", 1},      // app-version block
        {engine::Platform::Android, "BR", "B", 2},      // country block; another version's block unread
        {engine::Platform::Android, "US", "A", 3},      // no block for the country: platform block
        {engine::Platform::Android, "BR", "C", 3},
        {engine::Platform::Linux, "BR", "A", 1},  // every other platform reads "Android"
        {engine::Platform::Android, "BR", "D", true},   // only in GlobalConfig
        {engine::Platform::IOS, "BR", "A", "ios"},
        {engine::Platform::IOS, "BR", "E", 2.5},
        {engine::Platform::Android, "BR", "Z", nullptr},
    };
    // Platform and country change here after a single fetch, so the lookup has to read them on
    // each call and not keep those of the fetch.
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        engine::JavaRecorder::Answer("com.zarnet.qjt.gp.other.ZarnetOther", "getCountryCode", std::string(c.country));
        EXPECT_EQ(Config().GetConfig(c.key), c.expected) << c.key << " " << c.country;
    }
}

TEST_F(ZarnetRemoteConfigTest, AFailedFetchKeepsThePreviousDocument) {
    // The good document says 1 and the documents in the failing replies that carry one say 2, so a
    // wrongly taken document would show in the value.
    Serve(Envelope({{"GlobalConfig", {{"A", 1}}}}));
    Run(Config().GetGlobalConfig());
    EXPECT_TRUE(Logged("GetGlobalConfig Success {\"code\":200"));
    ASSERT_EQ(Config().GetConfig("A"), 1);

    struct Case {
        std::string body;
        int status;
        const char* logged;
    };
    // The first four replies pass as transfers and fail in the envelope: wrong code, no JSON,
    // `data` as an object instead of text, and text that does not parse. The last has a good
    // envelope under HTTP 503, so the transfer's result must be checked before the envelope.
    const Case cases[] = {
        {Envelope({{"GlobalConfig", {{"A", 2}}}}, 500), 200, "GetGlobalConfig Fail: code 500"},
        {"not json", 200, "GetGlobalConfig Fail: the reply is no envelope"},
        {R"({"code":200,"data":{"GlobalConfig":{"A":2}}})", 200, "GetGlobalConfig Fail: the reply has no data text"},
        {R"({"code":200,"data":"{broken"})", 200, "GetGlobalConfig Fail: the data is no JSON"},
        {Envelope({{"GlobalConfig", {{"A", 2}}}}), 503, "GetGlobalConfig Fail: HTTP/1.1 503"},
    };
    for (const Case& c : cases) {
        Serve(c.body, c.status);
        Run(Config().GetGlobalConfig());
        EXPECT_TRUE(Logged(c.logged)) << c.body;
        EXPECT_EQ(Config().GetConfig("A"), 1) << c.body;
    }

    // First an address that is expected to refuse the connection, then no address at all, which
    // skips the request; neither may drop the stored document.
    ZarnetServiceSettings::Instance().remoteConfigUrl = "http://127.0.0.1:1";
    Run(Config().GetGlobalConfig());
    ZarnetServiceSettings::Instance().remoteConfigUrl.clear();
    Run(Config().GetGlobalConfig());
    EXPECT_TRUE(Logged("GetGlobalConfig skipped: no service address set"));
    EXPECT_EQ(Config().GetConfig("A"), 1);
}

// A document from a server the game cannot trust could switch anything: it is not taken.
TEST_F(ZarnetRemoteConfigTest, AnHttpsServiceWithAnUntrustedCertificateIsNotTaken) {
    // The envelope served here is a good one, so the certificate is the only reason left for
    // refusing it.
    engine::testing::LoopbackTlsServer tls;
    tls.Serve(configPath, Envelope({{"GlobalConfig", {{"A", 1}}}}));
    ZarnetServiceSettings::Instance().remoteConfigUrl = tls.base();
    Run(Config().GetGlobalConfig());
    EXPECT_TRUE(Logged("GetGlobalConfig Fail: Unable to complete SSL connection: the server's certificate is not trusted"));
    EXPECT_FALSE(Logged("GetGlobalConfig Success"));
    EXPECT_FALSE(Config().HasConfigData());
}

TEST_F(ZarnetRemoteConfigTest, AServiceThatNeverAnswersTimesOut) {
    // The limit is one second and the handler sleeps for 1500 ms, so the reply comes half a second
    // too late.
    ZarnetServiceSettings::Instance().requestTimeoutSeconds = 1;
    // A path of its own, since `SetUp` already gave the plain path a handler that answers at once.
    server.server.Get("/slow/client-api/rfm/client/refresh-config/get-by-code",
                      [](const httplib::Request&, httplib::Response& res) {
                          std::this_thread::sleep_for(std::chrono::milliseconds(1500));
                          res.set_content(Envelope({{"GlobalConfig", {{"A", 1}}}}), "application/json");
                      });
    ZarnetServiceSettings::Instance().remoteConfigUrl = server.base() + "/slow";
    Run(Config().GetGlobalConfig());
    EXPECT_TRUE(Logged("GetGlobalConfig Fail: Request timeout"));
    EXPECT_FALSE(Config().HasConfigData());
}

TEST_F(ZarnetRemoteConfigTest, TheReviewFlagFollowsTheReviewedVersionOnIosOnly) {
    struct Case {
        engine::Platform platform;
        std::string body;
        bool expected;
    };
    // Only the first case may give true: the platform is iOS, the code is 200 and the version is
    // text equal to the 1.4.0 set in `SetUp`. The others each break one of these, with 140 as a
    // number standing for the wrong kind.
    const Case cases[] = {
        {engine::Platform::IOS, Envelope({{"reviewVersion", "1.4.0"}}), true},
        {engine::Platform::IOS, Envelope({{"reviewVersion", "1.3.9"}}), false},
        {engine::Platform::IOS, Envelope({{"reviewVersion", "1.4.0"}}, 404), false},
        {engine::Platform::IOS, Envelope({{"reviewVersion", 140}}), false},
        {engine::Platform::Android, Envelope({{"reviewVersion", "1.4.0"}}), false},
    };
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        Serve(c.body);
        // Starts from true so that a false result proves the check cleared the flag itself.
        Config().isReviewVersion = true;
        Run(Config().CheckReviewVersion());
        EXPECT_EQ(Config().isReviewVersion, c.expected) << c.body;
        httplib::Params query = LastQuery();
        EXPECT_EQ(query.find("code")->second, "123e4567-e89b-12d3-a456-426614174000");
        EXPECT_EQ(query.find("type")->second, "all");
    }
    EXPECT_TRUE(Logged("Get reviewVersion Success "));
}

TEST_F(ZarnetRemoteConfigTest, ServerRowsReplaceLocalRowsUntilRemoved) {
    const IapConfig* local = *IapConfig::ConfigDic().TryGet(1001);
    // The second key holds a number, not an array, so it is no table and must not disturb the
    // loading of the first.
    const std::string doc = R"({"IapConfig":[{"ID":1001,"Price":0.49}],"CombinationActivityConfigId":7})";
    Config().AddServerXLSXConfig(doc);
    IapConfig* row = Formula::GetConfig(IapConfig::ConfigDic(), 1001);
    ASSERT_NE(row, local);
    EXPECT_DOUBLE_EQ(row->Price, 0.49);
    EXPECT_EQ(row->ProductID, local->ProductID);
    EXPECT_EQ(row->Reward.size(), local->Reward.size());

    // No owner is given, so this is owner 0 again. Owners form a set, so two additions count as
    // one hold and the single removal below ends it. The entry for 1002 makes that removal cover a
    // second id.
    Config().AddServerXLSXConfig(R"({"IapConfig":[{"ID":1001,"Price":1.49},{"ID":1002,"ProductName":7}]})");
    EXPECT_DOUBLE_EQ(Formula::GetConfig(IapConfig::ConfigDic(), 1001)->Price, 1.49);
    EXPECT_DOUBLE_EQ(row->Price, 0.49) << "a row handed out earlier stays valid";

    // Removal goes by the table's name alone, so an empty array is enough to drop the rows of both
    // ids.
    Config().RemoveServerXLSXConfig(R"({"IapConfig":[]})");
    EXPECT_EQ(Formula::GetConfig(IapConfig::ConfigDic(), 1001), local);
    EXPECT_EQ(Formula::GetConfig(IapConfig::ConfigDic(), 1002), *IapConfig::ConfigDic().TryGet(1002));
}

// The owners of the table run {1, 2}, then {1}, still {1} after the repeated removal, then none. A
// plain counter would reach zero at the repeated removal and drop the rows while owner 1 still
// needs them.
TEST_F(ZarnetRemoteConfigTest, ATablesServerRowsGoWithItsLastOwner) {
    const IapConfig* local = *IapConfig::ConfigDic().TryGet(1001);
    Config().AddServerXLSXConfig(R"({"IapConfig":[{"ID":1001,"Price":0.49}]})", 1);
    Config().AddServerXLSXConfig(R"({"IapConfig":[{"ID":1001,"Price":0.49}]})", 2);
    Config().RemoveServerXLSXConfig(R"({"IapConfig":[]})", 2);
    EXPECT_NE(Formula::GetConfig(IapConfig::ConfigDic(), 1001), local) << "owner 1 still holds the table";
    Config().RemoveServerXLSXConfig(R"({"IapConfig":[]})", 2);
    EXPECT_NE(Formula::GetConfig(IapConfig::ConfigDic(), 1001), local) << "a second withdrawal of owner 2 counts for nothing";
    Config().RemoveServerXLSXConfig(R"({"IapConfig":[]})", 1);
    EXPECT_EQ(Formula::GetConfig(IapConfig::ConfigDic(), 1001), local);
}

TEST_F(ZarnetRemoteConfigTest, ValuesOfTheWrongKindKeepTheLocalValue) {
    using K = config::FieldKind;
    struct Case {
        K kind;
        json value;
        bool converts;
    };
    // 1LL << 40 is 1099511627776, too large for a 32-bit int, so `Int` refuses it and `Long` takes
    // it. A whole 2 is fine for `Double`, but 5.5 is not cut down for `Int`. One wrong item
    // refuses a whole list. JSON keys are text, so an int-keyed map needs keys that read as
    // numbers: "101" does, "x" does not.
    const Case cases[] = {
        {K::Int, 5, true},           {K::Int, 5.5, false},        {K::Int, "5", false},
        {K::Int, 1LL << 40, false},  {K::Long, 1LL << 40, true},  {K::Double, 2, true},
        {K::Float, "0.5", false},    {K::String, "x", true},      {K::String, 5, false},
        {K::IntList, {1, 2}, true},  {K::IntList, {1, "a"}, false}, {K::IntList, "1;2", false},
        {K::StringList, {"a;b"}, true}, {K::IntIntMap, {{"101", 5}}, true}, {K::IntIntMap, {{"x", 5}}, false},
        {K::IntFloatMap, json::array(), false}, {K::StringIntMap, {{"k", 1}}, true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZarnetConfig::TransJsonData(c.value, c.kind).has_value(), c.converts)
            << config::FieldKindName(c.kind) << " " << c.value.dump();
    // A semicolon inside an item does not split it: "a;b" stays one string and the list has two
    // items.
    auto list = ZarnetConfig::TransJsonData(json{"a;b", "c"}, K::StringList);
    EXPECT_EQ(std::get<config::StringList>(*list), (config::StringList{"a;b", "c"}));
}

}  // namespace
