#include "platform/AdapterSTZarnet.h"

#include <nlohmann/json.hpp>

#include "framework/Log.h"
#include "platform/SdkStatisticManager.h"

void AdapterSTZarnet::DotInit(const std::string& initId, const std::string& desc) {
    nlohmann::json params = {{"init_id", initId}, {"desc", desc}};
    Log::Info("Dot init " + params.dump(), LogColor::green);
    SdkStatisticManager::Instance().DOT("init", params.dump(), "");
}
