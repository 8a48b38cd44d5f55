/*
 * Drives the statistics path from the SDKHelper and the hub down to the recorded Java calls, and
 * compares the exact text that arrives there. The fixture registers and installs the adapter, then
 * clears the recorder and the console, so each test starts with an installed adapter and empty
 * records. Tests feed game state by filling StatisticSources slots with lambdas. JavaLines renders
 * the recorded calls, and Events narrows them to the plain events.
 */
#include "platform/AdapterSTZarnet.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Application.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/platform/SystemClock.h"
#include "engine/testing/EngineTest.h"
#include "framework/TimeTools.h"
#include "platform/SDKHelper.h"
#include "platform/SdkStatisticManager.h"
#include "platform/SdkTestSupport.h"
#include "platform/StatisticSources.h"

namespace {

using sdktest::JavaCallsOf;

/// What reached the SDK's Java class, each call as "method(arg,arg)".
std::vector<std::string> JavaLines() {
    std::vector<std::string> out;
    for (const auto& c : engine::JavaRecorder::Calls()) {
        // Calls to the other SDK classes are skipped, so they cannot disturb the exact
        // comparisons.
        if (c.className != "com.zarnet.qjt.gp.stat.ZarnetStat") continue;
        std::string line = c.method + "(";
        for (std::size_t i = 0; i < c.args.size(); ++i) {
            line += i ? "," : "";
            // Only strings and doubles are rendered. An argument of another type would leave its
            // place empty between the commas.
            if (auto* s = std::get_if<std::string>(&c.args[i])) line += *s;
            if (auto* d = std::get_if<double>(&c.args[i])) line += nlohmann::json(*d).dump();
        }
        out.push_back(line + ")");
    }
    return out;
}

std::vector<std::string> Events() {
    std::vector<std::string> out;
    for (const std::string& line : JavaLines())
        if (line.rfind("trackEvent(", 0) == 0) out.push_back(line);
    return out;
}

class AdapterSTZarnetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The 64-bit operand keeps the product, 1700000000000000, from overflowing int. A fixed
        // clock makes the time stamp in the expected texts repeatable.
        engine::SystemClock::SetUtcNow(std::int64_t{1700000000} * 1000000);
        // Registration comes first: the hub reaches only adapters that are registered, so an
        // earlier Install would not get to this one.
        SdkStatisticManager::Instance().Register();
        SdkStatisticManager::Instance().Install(nullptr);
        // Drops the calls made by the install itself, so tests that count calls start from zero.
        engine::JavaRecorder::Reset();
        engine::Console::ClearLines();
    }
    SDKHelper& sdk = SDKHelper::Instance();
};

TEST_F(AdapterSTZarnetTest, PlainEventsCarryTheCommonValuesOnceLoadingEnded) {
    std::string secs = std::to_string(TimeTools::GetTimeStamp());
    // With no sources set, the parts before the time stamp are empty and only the separators
    // remain.
    EXPECT_EQ(SDKHelper::GetSystemInfo(), "__" + secs);

    sdk.Dot(DotID::ShopGem1);
    EXPECT_TRUE(Logged(">>DOT: ShopGem1{}"));
    EXPECT_TRUE(Logged("AdapterSTZarnet DOTCom: velmora_UseInfo,__" + secs));
    // Before loading has ended only the use info is sent as a common value; the level appears
    // after IsLoadingEnd answers true.
    EXPECT_FALSE(Logged("velmora_MainLevel"));
    EXPECT_EQ(Events(), std::vector<std::string>{"trackEvent(ShopGem1,{})"});

    StatisticSources& s = StatisticSources::Instance();
    s.IsLoadingEnd = [] { return true; };
    s.CurStage = [] { return 1004; };
    s.HouseLevel = [] { return 3; };
    // One argument of each kind, to show that types survive into the JSON: 1 << 40 is
    // 1099511627776, beyond 32 bits, the nested object stays an object, and an event id is written
    // as its name.
    sdk.Dot(DotID::DaliyTask, {"a\"b", 7, std::int64_t{1} << 40, 1.5, true, nlohmann::ordered_json{{"k", 1}},
                               DotID::Sunming});
    EXPECT_TRUE(Logged("AdapterSTZarnet DOTCom: velmora_MainLevel,1004"));
    EXPECT_TRUE(Logged("AdapterSTZarnet DOTCom: velmora_HouseLevel,3"));
    EXPECT_EQ(Events().back(),
              R"(trackEvent(DaliyTask,{"velmora_arg0":"a\"b","velmora_arg1":7,"velmora_arg2":1099511627776,)"
              R"("velmora_arg3":1.5,"velmora_arg4":true,"velmora_arg5":{"k":1},"velmora_arg6":"Sunming"}))");

    // Argument names follow the index, also past ten.
    DotArgs many(12, DotArg(0));
    auto doc = nlohmann::ordered_json::parse(SDKHelper::DotJson("", many));
    // Twelve arguments have the indices 0 to 11. The ordered document keeps the writing order, so
    // the last key is velmora_arg11; sorted by name it would be velmora_arg9.
    EXPECT_EQ(std::prev(doc.end()).key(), "velmora_arg11");
}

TEST_F(AdapterSTZarnetTest, CoinsAndDiamondsAlsoSendAVirtualCurrencyEvent) {
    // Item 101 is reported as currency type "2" and a gain as behaviour "1". The currency event
    // goes out before the item event.
    sdk.Dot(DotID::GetItem, {101, 50, DotID::ShopBuyGoods});
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"(trackEvent(virtual_currency,{"currency_type":"2","pos":"ShopBuyGoods","behaviour":"1","num":50,"sceneId":"1"}))",
                            R"(trackEvent(GetItem,{"velmora_arg0":101,"velmora_arg1":50,"velmora_arg2":"ShopBuyGoods"}))"}));
    EXPECT_FALSE(Logged("DOTCom")) << "item events send no common values";

    engine::JavaRecorder::Reset();
    // The same rule with 64-bit arguments: item 100 gives currency type "1" and a loss gives
    // behaviour "2". Item 106 in the next call is no currency, so it sends only its own event.
    sdk.Dot(DotID::DelItem, {std::int64_t{100}, std::int64_t{5}, DotID::HouseUp});
    sdk.Dot(DotID::GetItem, {106, 5, DotID::HouseUp});
    EXPECT_EQ(Events(), (std::vector<std::string>{
                            R"(trackEvent(virtual_currency,{"currency_type":"1","pos":"HouseUp","behaviour":"2","num":5,"sceneId":"1"}))",
                            R"(trackEvent(DelItem,{"velmora_arg0":100,"velmora_arg1":5,"velmora_arg2":"HouseUp"}))",
                            R"(trackEvent(GetItem,{"velmora_arg0":106,"velmora_arg1":5,"velmora_arg2":"HouseUp"}))"}));

    engine::JavaRecorder::Reset();
    // The id is a text and the source event is absent, so no currency event can be built; the hub
    // logs the expected form and still sends GetItem.
    sdk.Dot(DotID::GetItem, {"x", 5});
    EXPECT_TRUE(Logged(">>DOT: GetItem wants [item id, count, source event]"));
    EXPECT_EQ(Events().size(), 1u) << "a caller error still sends the event itself";
}

TEST_F(AdapterSTZarnetTest, ItemOverloadsSendTheirSubEventsInOrderThenTheMainEvent) {
    auto names = [] {
        std::vector<std::string> out;
        // "trackEvent(" is 11 characters long, so the event name runs from there to the first
        // comma.
        for (const std::string& e : Events()) out.push_back(e.substr(11, e.find(',') - 11));
        return out;
    };
    SDKHelper::ItemCounts del{{106, 1}, {107, 2}}, add{{108, 3}, {109, 4}};
    sdk.Dot(DotID::HouseUp, &del, &add, {1});
    // With item maps the gains go out before the losses, and the main event closes the sequence.
    EXPECT_EQ(names(), (std::vector<std::string>{"GetItem", "GetItem", "DelItem", "DelItem", "HouseUp"}));
    EXPECT_EQ(Events().back(), R"(trackEvent(HouseUp,{"velmora_arg0":1}))");

    engine::JavaRecorder::Reset();
    // A null map stands for no items on that side and adds no sub-events.
    sdk.Dot(DotID::HouseUp, nullptr, &add, {});
    EXPECT_EQ(names(), (std::vector<std::string>{"GetItem", "GetItem", "HouseUp"}));

    engine::JavaRecorder::Reset();
    sdk.Dot(DotID::HouseUp, std::pair<int, std::int64_t>{106, 1}, std::pair<int, std::int64_t>{107, 2}, {});
    // With single pairs the order is the reverse of the map overload: the loss comes first, then
    // the gain.
    EXPECT_EQ(names(), (std::vector<std::string>{"DelItem", "GetItem", "HouseUp"}));

    engine::JavaRecorder::Reset();
    // The false flag makes the single item a loss, as the expected DelItem shows. The text
    // overload on the next line adds no sub-event, only its main event.
    sdk.Dot(DotID::HouseUp, std::int64_t{106}, std::int64_t{1}, false, {});
    sdk.Dot(DotID::HouseUp, std::string("[{\"ID\":1}]"), std::string("[]"), {});
    EXPECT_EQ(names(), (std::vector<std::string>{"DelItem", "HouseUp", "HouseUp"}));
    EXPECT_FALSE(Logged("DOTCom")) << "the main event of an item overload sends no common values";

    engine::JavaRecorder::Reset();
    sdk.DotClickBtn("alias", "UIShop", "Btn_Buy", "x");
    EXPECT_EQ(Events(), std::vector<std::string>{
                            R"(trackEvent(ClickBtn,{"velmora_arg0":"alias","velmora_arg1":"UIShop","velmora_arg2":"Btn_Buy","velmora_arg3":"x"}))"});

    engine::JavaRecorder::Reset();
    // The raw overload passes name and JSON on unchanged, without velmora_arg names.
    sdk.Dot("raw_event", "{\"a\":1}");
    EXPECT_TRUE(Logged(">>Dot: raw_event,{\"a\":1}"));
    EXPECT_EQ(Events(), std::vector<std::string>{R"(trackEvent(raw_event,{"a":1}))"});
}

TEST_F(AdapterSTZarnetTest, DotInitGoesStraightToJavaEvenBeforeTheInstall) {
    // Taking the adapter off the hub leaves DotInit as the only way to reach Java, which is what
    // this test isolates.
    SdkStatisticManager::Instance().UnRegister();
    AdapterSTZarnet::Instance().DotInit("1", "loading %2");
    EXPECT_EQ(Events(), std::vector<std::string>{R"(trackEvent(init,{"init_id":"1","desc":"loading %2"}))"});
    sdk.Dot(DotID::ShopGem1);
    // The recorder was not reset, so the single event is still the one from DotInit. The hub's own
    // log line appears all the same.
    EXPECT_EQ(Events().size(), 1u) << "without an adapter the hub reaches nobody";
    EXPECT_TRUE(Logged(">>DOT: ShopGem1{}"));
}

TEST_F(AdapterSTZarnetTest, AttributionOnlyOnTheFirstDayAndNeverWithTheTokenInTheLog) {
    const std::string token = "q7Zk2P";
    struct Case {
        std::int64_t ageSeconds;
        std::string value;
        std::string expected;  // the Java call, or empty for none
    };
    // The rows cover both sides of the one-day limit (86399 sends, 86400 does not), an event with
    // and without an amount, and two values that are not whole numbers in text form: "abc" fails
    // at once, "2.5x" after a valid start.
    const Case cases[] = {
        {0, "", "trackCustomEvent(" + token + ")"},
        {86399, "", "trackCustomEvent(" + token + ")"},
        {86399, "2.5", "trackCustomEvent(" + token + ",2.5)"},
        {86400, "", ""},
        {10, "abc", ""},
        {10, "2.5x", ""},
    };
    for (const Case& c : cases) {
        engine::JavaRecorder::Reset();
        // The age is captured by value because the slot belongs to the singleton and may outlive
        // the loop variable.
        StatisticSources::Instance().CreateAccountDurBySec = [age = c.ageSeconds] { return age; };
        SdkStatisticManager::Instance().DOT(token, c.value, "adjust");
        std::vector<std::string> calls;
        for (const std::string& line : JavaLines())
            if (line.rfind("trackCustomEvent", 0) == 0) calls.push_back(line);
        EXPECT_EQ(calls, c.expected.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.expected})
            << c.ageSeconds << " '" << c.value << "'";
        // Attribution events must not show up as plain events too, whether they were sent or held
        // back.
        EXPECT_EQ(JavaCallsOf("trackEvent"), 0);
    }
    // Checked once after the loop, which does not clear the console, so a token logged by any row
    // would be found here.
    EXPECT_FALSE(Logged(token));
}

TEST_F(AdapterSTZarnetTest, GameInfoAnswersTheSdkWithEscapedTexts) {
    auto gameInfo = [] {
        engine::JavaRecorder::Reset();
        // Plays the SDK's request by sending the message to the listener by name; the payload has
        // no influence on the answer.
        engine::ReceiverMessages::Deliver("EngineBridgeStatZarnet", "OnGetGameInfo", "ignored");
        std::vector<std::string> lines = JavaLines();
        EXPECT_EQ(lines.size(), 1u);
        // "setGameInfo(" is 12 characters long, and the closing bracket makes 13 to take off. The
        // guard for an empty list is needed because EXPECT_EQ does not stop the lambda.
        return lines.empty() ? std::string() : lines[0].substr(12, lines[0].size() - 13);
    };
    // Without sources numbers read 0 and texts read empty. The whole text is compared, so the key
    // order is checked as well.
    EXPECT_EQ(gameInfo(),
              R"({"velmora_MainLevel":0,"velmora_HouseLevel":0,"velmora_CommunityLevel":0,"velmora_Diamond":0,)"
              R"("velmora_Coin":0,"velmora_Platform":"","velmora_CombinationActivityBPLv":"",)"
              R"("velmora_CombinationActivityBPExp":"","velmora_CombinationActivityGachaCount":"","velmora_ActivityTags":""})");

    StatisticSources& s = StatisticSources::Instance();
    s.CurStage = [] { return 1004; };
    s.CommunityLevel = [] { return 2; };
    // 7000000000 does not fit in 32 bits, so a narrowing anywhere on the way would change the coin
    // value. The quote and backslash in the tags below test the escaping.
    s.ItemNum = [](int id) { return id == 101 ? std::int64_t{50} : std::int64_t{7000000000}; };
    s.ActivityTags = [] { return std::string("tag\"one|two\\"); };
    for (auto [platform, name] : {std::pair{engine::Platform::Android, "Android"},
                                  std::pair{engine::Platform::IOS, "Ios"}}) {
        engine::Application::SetPlatform(platform);
        // Parsing fails if the tags were written unescaped, and comparing by key keeps this half
        // independent of the order.
        auto doc = nlohmann::json::parse(gameInfo());
        EXPECT_EQ(doc["velmora_Platform"], name);
        EXPECT_EQ(doc["velmora_MainLevel"], 1004);
        EXPECT_EQ(doc["velmora_CommunityLevel"], 2);
        EXPECT_EQ(doc["velmora_Diamond"], 50);
        EXPECT_EQ(doc["velmora_Coin"], 7000000000);
        EXPECT_EQ(doc["velmora_ActivityTags"], "tag\"one|two\\");
    }
}

TEST_F(AdapterSTZarnetTest, InstallAsksForTheGameInfoAndUserPropertiesReachJava) {
    // The fixture has already installed once, but it reset the recorder afterwards, so the count
    // starts at zero.
    EXPECT_EQ(JavaCallsOf("setDynamicSuperPropertiesDelegate"), 0);
    SdkStatisticManager::Instance().Uninstall();
    SdkStatisticManager::Instance().Install(nullptr);
    // Exactly one call over both steps: the install makes it and the uninstall does not.
    EXPECT_EQ(JavaCallsOf("setDynamicSuperPropertiesDelegate"), 1);
    sdk.SetUserProperty(R"({"total_active_day":1})", "add");
    EXPECT_EQ(JavaLines().back(), R"(setUserCreateProperties({"total_active_day":1},add))");
    EXPECT_TRUE(Logged(R"(AdapterSTZarnet SetUserProperties: {"total_active_day":1},add)"));
}

}  // namespace
