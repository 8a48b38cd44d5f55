#pragma once

/// Names of the root canvas and its nodes that the screen manager and the mask manager look for.
struct UISysDefine {
    static constexpr const char* SYS_TAG_ROOTCANVAS = "Canvas_Root";
    static constexpr const char* SYS_TAG_NORMALCANVAS = "Canvas_RootNormal";
    static constexpr const char* SYS_TAG_FIXEDCANVAS = "Canvas_RootFixed";
    static constexpr const char* SYS_TAG_POPUPCANVAS = "Canvas_RootPopUp";
    static constexpr const char* SYS_TAG_GLOBALCANVAS = "Canvas_RootGlobal";
    static constexpr const char* SYS_TAG_UICAMERA = "UICamera";
};
