#pragma once

namespace NuvoFramework::UI::Base {

enum class UINodeTypeEnum { Normal = 0, Fixed = 1, PopUp = 2, Global = 3 };
enum class UIShowModeEnum { Parallel = 0, Stack = 1, Unique = 2 };
enum class UITransparentEnum { NoPenetratingDark = 0, NoPenetratingMiddle = 1, NoPenetratingBlank = 2, PenetratingBlank = 3 };

/// How one screen is shown: its layer, pop-up mode, modal mask and stack clearing.
struct UIType {
    bool isClearPopUp = false;
    UINodeTypeEnum uiNodeType = UINodeTypeEnum::PopUp;
    UIShowModeEnum uiShowMode = UIShowModeEnum::Parallel;
    UITransparentEnum uiTransparent = UITransparentEnum::NoPenetratingMiddle;
};

}  // namespace NuvoFramework::UI::Base

/// `Fix` screens survive a close-all without force.
enum class UIFlag { Normal = 0, Fix = 1 };
