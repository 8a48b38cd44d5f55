#pragma once
#include "engine/ui/LayoutGroup.h"

/// The top bar's slot-row anchor as `HUDState` and `HUDStateDelta` carry it: the
/// alignment's number (4 centred, 5 right), the one type every listener reads.
namespace HudAnchor {

constexpr int Of(engine::TextAlignment alignment) { return static_cast<int>(alignment); }

inline constexpr int MiddleCenter = Of(engine::TextAlignment::MiddleCenter);
inline constexpr int MiddleRight = Of(engine::TextAlignment::MiddleRight);

}  // namespace HudAnchor
