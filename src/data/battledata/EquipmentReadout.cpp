/*
 * Turns a charging action's blackboard into the button's fill, text and castability. All three
 * pass the charge count through Rounded, so they agree on when a charge counts.
 */
#include "data/battledata/EquipmentReadout.h"

#include <algorithm>
#include <cmath>

#include "data/battledata/EquipmentAction.h"

namespace {
constexpr const char* ConfigTime = "UpdateNSeconsEquipmentS_ConfigTime";
constexpr const char* CurTime = "UpdateNSeconsEquipmentS_CurTime";
}  // namespace

int EquipmentReadout::Rounded(float v) {
    // NaN would pass through the clamp below, and converting it to int is undefined.
    if (!std::isfinite(v)) return 0;
    // The clamp bounds lie inside int's range, so the cast cannot overflow; 2.5 becomes 2 under
    // the default rounding mode.
    return static_cast<int>(std::nearbyint(std::clamp(v, -2.0e9f, 2.0e9f)));
}

float EquipmentReadout::ChargingFill(const EquipmentAction& action) {
    if (Rounded(action.GetAttribute("energyNum")) >= Rounded(action.GetAttribute("energyMaxNum"))) return 0;
    const float length = action.GetAttribute(ConfigTime);
    // A timer that has not published its length yet would divide by zero.
    if (!(length > 0)) return 0;
    return std::clamp(1 - action.GetAttribute(CurTime) / length, 0.0f, 1.0f);
}

std::string EquipmentReadout::ChargingText(const EquipmentAction& action) {
    return std::to_string(Rounded(action.GetAttribute("energyNum"))) + "/" +
           std::to_string(Rounded(action.GetAttribute("energyMaxNum")));
}

bool EquipmentReadout::ChargingCanCast(const EquipmentAction& action) {
    return Rounded(action.GetAttribute("energyNum")) >= 1;
}
