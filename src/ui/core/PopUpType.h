#pragma once
#include "ui/core/IBaseUI.h"

namespace NuvoFramework::UI::Base {

/// The type most pop-ups take: the pop-up layer, shown beside the others, at full frame
/// rate, with the given mask and flag.
inline void SetPopUpType(IBaseUI& ui, UITransparentEnum mask, UIFlag flag = UIFlag::Normal) {
    ui.CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    ui.CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    ui.CurrentUIType().uiTransparent = mask;
    ui.SetFlag(flag);
    ui.SetUseLowFrame(false);
}

}  // namespace NuvoFramework::UI::Base
