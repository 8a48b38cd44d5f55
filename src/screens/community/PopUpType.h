#pragma once
#include "ui/core/IBaseUI.h"
#include "ui/core/UIType.h"

/// The type the community's pop-ups share: a pop-up shown beside the others, whose mask
/// lets no touch through, at the full frame rate; `flag` tells whether it stays loaded.
inline void SetPopUpType(NuvoFramework::UI::Base::IBaseUI& ui, UIFlag flag) {
    using namespace NuvoFramework::UI::Base;
    ui.CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    ui.CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    ui.CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    ui.SetFlag(flag);
    ui.SetUseLowFrame(false);
}
