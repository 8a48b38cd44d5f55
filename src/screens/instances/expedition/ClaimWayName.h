#pragma once
#include "platform/DOT_ClaimWay.h"

/// The member's name: the expedition's events carry the way by name, not by number.
constexpr const char* DOT_ClaimWayName(DOT_ClaimWay way) {
    switch (way) {
        case DOT_ClaimWay::Normal: return "Normal";
        case DOT_ClaimWay::Video: return "Video";
        case DOT_ClaimWay::Diamond: return "Diamond";
    }
    return "";
}
