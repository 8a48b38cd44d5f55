/*
 * Checks which token an attribution event carries on each of four platforms, by listening on the
 * event slot in place of an adapter and comparing the text received.
 */
#include "platform/SdkStatisticManager.h"

#include <string>
#include <vector>

#include "engine/platform/Application.h"
#include "engine/testing/EngineTest.h"

namespace {

class SdkStatisticManagerTest : public engine::testing::EngineTest {};

TEST_F(SdkStatisticManagerTest, AttributionSendsTheTokenOfThePlatformTaggedAdjust) {
    struct Case {
        engine::Platform platform;
        const char* token;
    };
    const Case cases[] = {{engine::Platform::IOS, "ios"},
                          {engine::Platform::Android, "other"},
                          {engine::Platform::Linux, "other"},
                          {engine::Platform::Editor, "other"}};
    for (const Case& c : cases) {
        engine::Application::SetPlatform(c.platform);
        std::vector<std::string> sent;
        SdkStatisticManager& statistics = SdkStatisticManager::Instance();
        const auto key = statistics.DOTEventHandler.Add(
            [&sent](std::string k, std::string value, std::string tag) { sent.push_back(k + "|" + value + "|" + tag); });
        statistics.Attribution("ios", "other");
        // The subscriber holds a reference to this pass's `sent`, so it must go before the vector
        // does; left in place, it would also be called in the next pass.
        statistics.DOTEventHandler.Remove(key);
        // Comparing the whole vector also proves that just one event was sent. On iOS it is
        // "ios||adjust", with nothing between the bars for the empty value.
        EXPECT_EQ(sent, std::vector<std::string>{std::string(c.token) + "||adjust"}) << static_cast<int>(c.platform);
    }
}

}  // namespace
