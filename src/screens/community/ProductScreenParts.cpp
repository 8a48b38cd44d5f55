/*
 * Builds the building screens' shared message and level text. The message's arguments are a local,
 * so their address is valid only until `BroadcastBuildUI` returns.
 */
#include "screens/community/ProductScreenParts.h"

#include "framework/BattleMsg.h"
#include "framework/MsgManager.h"

namespace ProductScreenParts {

namespace {
constexpr int PerStepText = 401;
}  // namespace

void BroadcastBuildUI(bool open) {
    MsgArgs args(MsgArgs::Array{open});
    MsgManager::Instance().Broadcast(BattleMsg::OpenOrCloseBuildUI, &args);
}

std::string PerStep(int value) { return "+" + Formula::FormatNumber(value) + "/" + Formula::GetLanguage(PerStepText); }

}  // namespace ProductScreenParts
