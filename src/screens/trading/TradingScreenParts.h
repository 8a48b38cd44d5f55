#pragma once
#include <any>
#include <cstdint>
#include <functional>

#include "platform/AD_Placement.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"

/// What the trading screens share: the arming of their paid shortcuts, which act only on
/// success.
namespace TradingScreenParts {

/// Runs `watched` after a successful advert of `placement`; a refused one changes nothing.
inline void Arm(ExComVideoBtn01* button, AD_Placement placement, std::function<void()> watched) {
    if (!button) return;
    button->SetExCom(placement, [watched = std::move(watched)](bool ok, const std::any&) {
        if (ok) watched();
    });
}

/// Runs `paid` once the button has taken `cost` diamonds; too few change nothing here.
inline void Arm(ExComDiamondBtn* button, std::int64_t cost, std::function<void()> paid) {
    if (!button) return;
    button->SetExCom(
        cost,
        [paid = std::move(paid)](bool ok, const std::any&) {
            if (ok) paid();
        },
        {}, true);
}

}  // namespace TradingScreenParts
