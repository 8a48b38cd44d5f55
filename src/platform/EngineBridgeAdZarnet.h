#pragma once
#include <string>

#include "platform/EngineBridgeReceiver.h"

/// Receives the rewarded-advert outcomes of the maker's SDK, each for its placement text.
class EngineBridgeAdZarnet : public EngineBridgeReceiver<EngineBridgeAdZarnet> {
public:
    static constexpr const char* ClassName = "EngineBridgeAdZarnet";
    static const MethodTable& Methods();

    void OnAdHiddenSuccess(const std::string& adPos);
    void OnAdHiddenFail(const std::string& adPos);
    void OnAdDisplayFail(const std::string& adPos);
};
