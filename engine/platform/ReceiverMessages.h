#pragma once
#include <string>

namespace engine {

/// Messages from the Java side to the game: one text for the method `method` of the
/// scene object named `objectName`. Sent from any thread; delivered on the main thread
/// in the queue phase after they arrive (never inside the sending call), through the
/// object's message table (`Component::ReceiveMessage`). A message for an object that
/// does not exist, or that no component of it handles, is logged and dropped; the text
/// itself is never logged, since it may carry account data.
class ReceiverMessages {
public:
    static void Send(std::string objectName, std::string method, std::string text);

    /// Delivers at once (main thread); false when the message was dropped.
    static bool Deliver(const std::string& objectName, const std::string& method, const std::string& text);
};

}  // namespace engine
