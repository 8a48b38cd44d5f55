#pragma once
#include "ui/core/PopUpType.h"

/// The type the community's pop-ups share: a pop-up shown beside the others, whose mask
/// lets no touch through, at the full frame rate; `flag` tells whether it stays loaded.
inline void SetPopUpType(NuvoFramework::UI::Base::IBaseUI& ui, UIFlag flag) {
    NuvoFramework::UI::Base::SetPopUpType(ui, NuvoFramework::UI::Base::UITransparentEnum::NoPenetratingMiddle, flag);
}
