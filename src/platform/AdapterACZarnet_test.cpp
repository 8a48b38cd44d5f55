/*
 * Drives the account adapter from both ends: requests enter through SDKHelper or the account hub,
 * and Java's answers are played as receiver messages addressed to EngineBridgeACZarnet. The Java
 * recorder shows which calls went out and with what arguments, while stepping the engine loop lets
 * the time-outs run. Results land in optionals, so an empty one means that the callback has not
 * run yet.
 */
#include "platform/AdapterACZarnet.h"

#include <optional>

#include "engine/core/Loop.h"
#include "engine/platform/ReceiverMessages.h"
#include "engine/testing/EngineTest.h"
#include "platform/SDKHelper.h"
#include "platform/SdkTestSupport.h"

namespace {

using sdktest::Answer;
using sdktest::Into;
using sdktest::JavaCallsOf;

class AdapterACZarnetTest : public engine::testing::EngineTest {
protected:
    void SetUp() override {
        // The base set-up comes first, then registering, then installing; the tests rely on the
        // installed adapter and its listener to get their messages through.
        EngineTest::SetUp();
        SdkAccountManager::Instance().Register();
        SdkAccountManager::Instance().Install(nullptr);
    }
    static void Receive(const std::string& method, const std::string& text) {
        engine::ReceiverMessages::Deliver("EngineBridgeACZarnet", method, text);
    }
    // Reads the first argument of the newest Java call, so it must directly follow a cloud write;
    // after another kind of call the value would not be a sequence number.
    static int LastSed() {
        return std::get<int>(engine::JavaRecorder::Calls().back().args.at(0));
    }
};

TEST_F(AdapterACZarnetTest, ReceiverTextsReachTheCallbacks) {
    struct Case {
        const char* method;
        const char* text;
        Answer expected;
    };
    // A successful read with empty text becomes "{}", and a failed read gives "{}" whatever the
    // message was: "server down" does not reach the caller as if it were save data.
    const Case cases[] = {
        {"OnGetCloudSaveSuccess", "", {true, "{}"}},
        {"OnGetCloudSaveSuccess", "{\"A\":\"x\"}", {true, "{\"A\":\"x\"}"}},
        {"OnGetCloudSaveFail", "server down", {false, "{}"}},
        {"OnGetCloudSaveFail", "", {false, "{}"}},
    };
    for (const Case& c : cases) {
        // A fresh optional per case keeps an earlier answer from passing for this one.
        std::optional<Answer> got;
        SDKHelper::Instance().GetCloudSave(Into(got));
        Receive(c.method, c.text);
        EXPECT_EQ(got, c.expected) << c.method << " '" << c.text << "'";
    }

    std::optional<Answer> login, bind;
    SDKHelper::Instance().Login(Into(login));
    // Unlike a cloud read, login and binding pass their text through unchanged, on failure too:
    // "E42" arrives as it was sent.
    Receive("OnLoginSuccess", "100001|1700000000");
    EXPECT_EQ(login, (Answer{true, "100001|1700000000"}));
    SDKHelper::Instance().BindAccount("google", Into(bind));
    Receive("OnBindAccountFail", "E42");
    EXPECT_EQ(bind, (Answer{false, "E42"}));

    // Only the exact lower-case text "true" counts as success, so "TRUE" is a failed deletion.
    const std::pair<const char*, bool> deleteCases[] = {{"true", true}, {"false", false}, {"TRUE", false}};
    for (auto [text, expected] : deleteCases) {
        std::optional<bool> deleted;
        SDKHelper::Instance().DeleteCloudSave(Into(deleted));
        Receive("OnDeleteCloudSaveResult", text);
        EXPECT_EQ(deleted, expected) << text;
    }
}

TEST_F(AdapterACZarnetTest, SetResultsAreMatchedByNumberAndGarbageIsDropped) {
    std::optional<bool> first, second;
    SDKHelper::Instance().SetCloudSave("{\"a\":1}", Into(first));
    int n = LastSed();
    SDKHelper::Instance().SetCloudSave("{\"a\":2}", Into(second));
    EXPECT_EQ(LastSed(), n + 1);
    EXPECT_EQ(std::get<std::string>(engine::JavaRecorder::Calls().back().args.at(1)), "{\"a\":2}");

    // In turn: a number that is no number, an empty one, no separator, a leading space, a trailing
    // letter, a value too large for a 32-bit int, and an empty text. None may be half-read as a
    // valid number, so both writes must still be pending afterwards.
    for (const char* garbage : {"x|true", "|true", "12", " 12|true", "1x|true", "99999999999|true", ""})
        Receive("OnSetCloudSaveResult", garbage);
    EXPECT_EQ(AdapterACZarnet::Instance().PendingCloudWrites(), 2u);
    EXPECT_TRUE(Logged("OnSetCloudSaveResult: unreadable result dropped"));

    // The second write is answered before the first to show that matching goes by number and not
    // by order. "yes" is a readable result that means false, unlike the garbage above, so it does
    // complete its write.
    Receive("OnSetCloudSaveResult", std::to_string(n + 1) + "|yes");
    Receive("OnSetCloudSaveResult", std::to_string(n) + "|true");
    EXPECT_EQ(second, false);
    EXPECT_EQ(first, true);
    // A number no longer pending changes nothing.
    Receive("OnSetCloudSaveResult", std::to_string(n) + "|false");
    EXPECT_EQ(first, true);
    EXPECT_EQ(AdapterACZarnet::Instance().PendingCloudWrites(), 0u);
}

// The counter is static and is not reset by an uninstall. Were it to restart, a late result for an
// old write could be taken for the answer to a new one with the same number.
TEST_F(AdapterACZarnetTest, SequenceNumbersGoOnAcrossReinstall) {
    SDKHelper::Instance().SetCloudSave("a", nullptr);
    int n = LastSed();
    SDKHelper::Instance().UnInstall();
    SdkAccountManager::Instance().Register();
    SdkAccountManager::Instance().Install(nullptr);
    SDKHelper::Instance().SetCloudSave("b", nullptr);
    EXPECT_EQ(LastSed(), n + 1);
}

// The four kinds are independent: each first request stays pending while the second of its kind is
// refused, and Java sees one call per kind. The refusal text differs by kind: "busy" for login,
// "{}" for a read and an empty text for binding.
TEST_F(AdapterACZarnetTest, ASecondRequestWhileOneIsPendingIsRefusedAtOnce) {
    std::optional<Answer> login1, login2, read1, read2, bind1, bind2;
    std::optional<bool> delete1, delete2;
    SDKHelper::Instance().Login(Into(login1));
    SDKHelper::Instance().Login(Into(login2));
    SDKHelper::Instance().GetCloudSave(Into(read1));
    SDKHelper::Instance().GetCloudSave(Into(read2));
    SDKHelper::Instance().DeleteCloudSave(Into(delete1));
    SDKHelper::Instance().DeleteCloudSave(Into(delete2));
    SDKHelper::Instance().BindAccount("google", Into(bind1));
    SDKHelper::Instance().BindAccount("google", Into(bind2));
    EXPECT_EQ(login2, (Answer{false, "busy"}));
    EXPECT_EQ(read2, (Answer{false, "{}"}));
    EXPECT_EQ(delete2, false);
    EXPECT_EQ(bind2, (Answer{false, ""}));
    for (const char* method : {"login", "getCloudSave", "deleteCloudSave", "bindAccount"})
        EXPECT_EQ(JavaCallsOf(method), 1) << method;
    EXPECT_FALSE(login1 || read1 || delete1 || bind1);

    Receive("OnLoginFail", "E1");
    EXPECT_EQ(login1, (Answer{false, "E1"}));
    // A result nobody waits for changes nothing.
    login1.reset();
    Receive("OnLoginSuccess", "1|2");
    EXPECT_FALSE(login1);
}

TEST_F(AdapterACZarnetTest, UnansweredRequestsFailAfterTheTimeOutAndFreeTheirKind) {
    std::optional<Answer> login, read, bind;
    std::optional<bool> deleted;
    SDKHelper::Instance().Login(Into(login));
    SDKHelper::Instance().GetCloudSave(Into(read));
    SDKHelper::Instance().DeleteCloudSave(Into(deleted));
    SDKHelper::Instance().BindAccount("google", Into(bind));
    // With the default of 20 seconds this step reaches 10, where nothing may have failed yet; the
    // next one brings the total to 30, past the limit.
    engine::Loop::Step(AdapterACZarnet::requestTimeoutSeconds / 2);
    EXPECT_FALSE(login || read || deleted || bind);
    engine::Loop::Step(AdapterACZarnet::requestTimeoutSeconds);
    EXPECT_EQ(login, (Answer{false, "timeout"}));
    EXPECT_EQ(read, (Answer{false, "{}"}));
    EXPECT_EQ(deleted, false);
    EXPECT_EQ(bind, (Answer{false, "timeout"}));
    EXPECT_TRUE(Logged("[AdapterACZarnet] Login timed out"));
    EXPECT_TRUE(Logged("[AdapterACZarnet] BindAccount timed out"));

    // A lost bind answer once refused every later bind of the session.
    Receive("OnBindAccountFail", "E1");
    EXPECT_EQ(bind, (Answer{false, "timeout"}));
    // The time-out has freed the slot, so this bind is not refused: the Java count rises to 2 and
    // the new answer, "E2", replaces "timeout".
    SDKHelper::Instance().BindAccount("google", Into(bind));
    EXPECT_EQ(JavaCallsOf("bindAccount"), 2);
    Receive("OnBindAccountFail", "E2");
    EXPECT_EQ(bind, (Answer{false, "E2"}));

    // The late answer finds nothing; a new login reaches Java and its own answer counts.
    Receive("OnLoginSuccess", "1|2");
    EXPECT_EQ(login, (Answer{false, "timeout"}));
    SDKHelper::Instance().Login(Into(login));
    EXPECT_EQ(JavaCallsOf("login"), 2);
    Receive("OnLoginSuccess", "1|3");
    EXPECT_EQ(login, (Answer{true, "1|3"}));
    // An answered login does not time out later.
    engine::Loop::Step(AdapterACZarnet::requestTimeoutSeconds * 2);
    EXPECT_EQ(login, (Answer{true, "1|3"}));
}

// The hub answers IsVisitor with true by itself, and the other calls neither run the query
// callback nor reach Java. The empty recorder also shows that the install in the set-up made no
// recorded call.
TEST_F(AdapterACZarnetTest, BaseOperationsOfTheAccountHub) {
    std::optional<bool> visitor;
    SdkAccountManager& hub = SdkAccountManager::Instance();
    hub.IsVisitor(Into(visitor));
    EXPECT_EQ(visitor, true);
    bool queried = false;
    hub.QueryAccountInfo([&queried](const SDKUser&) { queried = true; });
    hub.SwitchAccount();
    hub.RealName();
    hub.Login(LoginModel::Visitor);
    EXPECT_FALSE(queried);
    EXPECT_TRUE(engine::JavaRecorder::Calls().empty());
}

TEST_F(AdapterACZarnetTest, ReceiversNeverLogAccountIdsOrCloudData) {
    std::optional<Answer> read, bind;
    SDKHelper::Instance().GetCloudSave(Into(read));
    Receive("OnGetCloudSaveSuccess", "{\"RoleLocalData\":\"SECRETSAVE\"}");
    SDKHelper::Instance().BindAccount("google", Into(bind));
    Receive("OnBindAccountSuccess", "{\"accountId\":\"SECRETACCOUNT\",\"userServerId\":\"7\",\"cloudData\":\"\"}");
    EXPECT_TRUE(read && bind);
    // Both payloads contain the marker "SECRET", so one search of the log covers the save text and
    // the account id. The read is logged by size alone: the JSON text above is 30 characters long.
    EXPECT_FALSE(Logged("SECRET"));
    EXPECT_TRUE(Logged("[EngineBridgeACZarnet] OnGetCloudSaveSuccess, 30 bytes"));
}

TEST(SDKUserTest, TextForm) {
    SDKUser u{"t", "o", LoginModel::Visitor, "n", "a", true, "m", false, true};
    // The first field, "t", must not appear in the text. The missing space before "IsLogin"
    // belongs to the expected form, as the comparison is exact.
    EXPECT_EQ(u.ToString(),
              "OpenID = o, LoginType = Visitor, NickName = n, Avatar = a,IsLogin = True, Mobile = m, "
              "IsRealNameVerified = False, IsAdult = True");
}

}  // namespace
