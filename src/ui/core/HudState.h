#pragma once
#include "framework/MsgArgs.h"

/// The top bar's state as the screens set it.
namespace HudState {

/// Broadcasts `HUDState` with `bar`: [anchor (HudAnchor), shown, item ids of the slots...].
void Send(MsgArgs::Array bar);

}  // namespace HudState
