#pragma once
#include <any>
#include <cstdint>
#include <functional>

#include "platform/AD_Placement.h"
#include "ui/ExComDiamondBtn.h"
#include "ui/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"

/// What the trading screens share: their kind of pop-up and the arming of their paid
/// shortcuts, which act only on success.
namespace TradingScreenParts {

/// A parallel pop-up over a middle mask, of the normal kind and at the full frame rate.
inline void SetPopUpType(NuvoFramework::HotFix::BaseUI& ui) {
    using namespace NuvoFramework::UI::Base;
    ui.CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    ui.CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    ui.CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    ui.SetFlag(UIFlag::Normal);
    ui.SetUseLowFrame(false);
}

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
