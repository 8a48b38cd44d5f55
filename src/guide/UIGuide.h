#pragma once
#include <functional>
#include <string>

#include "engine/core/Transform.h"

/// The guide overlay. For now it highlights nothing: it waits for the player to press
/// the target button and hands the press on; the hole mask and the hand come later.
class UIGuide {
public:
    static constexpr const char* Path = "Prefabs/UI/Tutorial/Canvas_Guide";
    using TargetCallBack = std::function<void(engine::Transform*)>;

    /// The target of the guide's `GuideClickBtnConfig` row; its press ends the guide.
    static void ShowPanel(int guideId);
    /// The given target; its press calls `callBack` in place of ending the guide.
    static void ShowPanelByCustomGuideStep(int guideId, const std::string& uiName, const std::string& path,
                                           TargetCallBack callBack);
};
