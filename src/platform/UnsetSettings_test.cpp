/*
 * Sets some settings and empties others, calls Note and reads the console lines it leaves. A
 * second round does the same for the web time address.
 */
#include "platform/UnsetSettings.h"

#include "engine/testing/EngineTest.h"
#include "framework/WebTime.h"
#include "platform/ZarnetServiceSettings.h"
#include "platform/iap/StorePublicKey.h"

namespace {

class UnsetSettingsTest : public engine::testing::EngineTest {
protected:
    // The web address and the store key are set through static calls and would outlast the test,
    // so both are emptied again.
    void TearDown() override {
        WebTime::SetUrl("");
        StorePublicKey::Set("");
        EngineTest::TearDown();
    }
};

// A build without the services' settings is the normal one: each empty setting is told once,
// as information, and a set one not at all.
TEST_F(UnsetSettingsTest, EachEmptySettingIsOneInfoLineAndASetOneIsNotNamed) {
    ZarnetServiceSettings& s = ZarnetServiceSettings::Instance();
    s.remoteConfigUrl = "https://config.example";
    s.followUsUrl.clear();
    StorePublicKey::Set("KEY");
    UnsetSettings::Note();
    EXPECT_FALSE(Logged("HD_REMOTE_CONFIG_URL"));
    EXPECT_FALSE(Logged("HD_STORE_PUBLIC_KEY"));
    const auto social = LinesWith("build setting HD_FOLLOW_US_URL is empty: the social page does not open");
    ASSERT_EQ(social.size(), 1u);
    const auto clock = LinesWith("the web time source has no address");
    ASSERT_EQ(clock.size(), 1u);
    // Covers the whole console so far, so a warning or error from any other code run in this test
    // fails it too.
    for (const engine::ConsoleLine& line : engine::Console::Lines())
        EXPECT_EQ(line.type, engine::LogType::Log) << line.text;

    // The first round logged the missing web time address; without clearing, that old line would
    // make the next check fail.
    engine::Console::ClearLines();
    WebTime::SetUrl("https://time.example");
    UnsetSettings::Note();
    EXPECT_FALSE(Logged("web time")) << "a source with an address is not named";
    EXPECT_TRUE(Logged("build setting HD_REVIEW_URL is empty"));
}

}  // namespace
