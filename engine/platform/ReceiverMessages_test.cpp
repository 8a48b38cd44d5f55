/*
 * Drives messages through whole frames: Send queues, Loop::Step delivers, and the listener or the
 * log shows the outcome. Calling Deliver directly skips the queue and tests the lookup alone.
 */
#include "engine/platform/ReceiverMessages.h"

#include "engine/core/Loop.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/EngineTest.h"

namespace {

using engine::ReceiverMessages;

class Listener : public engine::Behaviour {
public:
    std::vector<std::string> got;
    bool ReceiveMessage(const std::string& method, const std::string* arg) override {
        // Refusing other methods is what lets the tests reach the "has no method" warning.
        if (method != "OnResult") return false;
        // The marker tells a null argument from an empty text.
        got.push_back(arg ? *arg : "<none>");
        return true;
    }
};

class ReceiverMessagesTest : public engine::testing::EngineTest {};

TEST_F(ReceiverMessagesTest, ArrivesOnTheNextFrameInSendingOrder) {
    auto* listener = engine::SceneObject::Create("Receiver")->AddComponent<Listener>();
    ReceiverMessages::Send("Receiver", "OnResult", "a");
    ReceiverMessages::Send("Receiver", "OnResult", "");
    EXPECT_TRUE(listener->got.empty());
    engine::Loop::Step(1.0 / 30);
    EXPECT_EQ(listener->got, (std::vector<std::string>{"a", ""}));
}

TEST_F(ReceiverMessagesTest, DroppedMessagesAreLoggedWithoutTheirText) {
    auto* receiver = engine::SceneObject::Create("Receiver");
    receiver->AddComponent<Listener>();
    ReceiverMessages::Send("Missing", "OnResult", "secret-1");
    ReceiverMessages::Send("Receiver", "OnOther", "secret-2");
    engine::Loop::Step(1.0 / 30);
    EXPECT_TRUE(Logged("no object named Missing for OnResult"));
    EXPECT_TRUE(Logged("Receiver has no method OnOther"));
    // Both texts share this prefix, so one check covers both kinds of drop.
    EXPECT_FALSE(Logged("secret"));

    // Once destroyed, the object no longer receives, even within the frame.
    engine::Destroy(receiver);
    EXPECT_FALSE(ReceiverMessages::Deliver("Receiver", "OnResult", "x"));
}

}  // namespace
