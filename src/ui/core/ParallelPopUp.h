#pragma once
#include "ui/HotFix/BaseUI.h"

/// The kind of most pop-ups: a parallel pop-up over a middle mask, of the given flag and
/// at the full frame rate, leaving the pop-up stack alone. For a screen's `FindMember`.
inline void SetParallelPopUp(NuvoFramework::HotFix::BaseUI& ui, UIFlag flag = UIFlag::Normal) {
    using namespace NuvoFramework::UI::Base;
    ui.CurrentUIType().uiNodeType = UINodeTypeEnum::PopUp;
    ui.CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    ui.CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingMiddle;
    ui.SetFlag(flag);
    ui.SetUseLowFrame(false);
}
