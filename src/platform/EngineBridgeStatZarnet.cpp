/*
 * Answers the SDK's one message by having `AdapterSTZarnet` set the game info, with nothing taken
 * from the message text.
 */
#include "platform/EngineBridgeStatZarnet.h"

#include "framework/Log.h"
#include "platform/AdapterSTZarnet.h"

const EngineBridgeStatZarnet::MethodTable& EngineBridgeStatZarnet::Methods() {
    static const MethodTable table = {{"OnGetGameInfo", &EngineBridgeStatZarnet::OnGetGameInfo}};
    return table;
}

void EngineBridgeStatZarnet::OnGetGameInfo(const std::string&) {
    Log::Info("[EngineBridgeStatZarnet] OnGetGameInfo", LogColor::green);
    AdapterSTZarnet::Instance().SetGameInfo();
}
