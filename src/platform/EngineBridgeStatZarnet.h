#pragma once
#include <string>

#include "platform/EngineBridgeReceiver.h"

/// Receives the statistics SDK's request for the game-info snapshot.
class EngineBridgeStatZarnet : public EngineBridgeReceiver<EngineBridgeStatZarnet> {
public:
    static constexpr const char* ClassName = "EngineBridgeStatZarnet";
    static const MethodTable& Methods();

    /// The text is not read.
    void OnGetGameInfo(const std::string& text);
};
