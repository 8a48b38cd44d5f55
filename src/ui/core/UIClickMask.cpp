/*
 * Gives the click mask its screen type and looks up its mask node and image when the screen's
 * members are bound.
 */
#include "ui/core/UIClickMask.h"

#include "ui/core/EngineHelper.h"
#include "ui/core/UIManager.h"

using namespace NuvoFramework::UI::Base;

void UIClickMask::SetUIType() {
    CurrentUIType().uiNodeType = UINodeTypeEnum::Global;
    CurrentUIType().uiShowMode = UIShowModeEnum::Parallel;
    CurrentUIType().uiTransparent = UITransparentEnum::NoPenetratingBlank;
    SetFlag(UIFlag::Normal);
    SetUseLowFrame(false);
}

void UIClickMask::FindMember() {
    SetUIType();
    engine::Transform* mask = RootAniTrans() ? EngineHelper::FindTheChildNode(RootAniTrans(), "_Mask") : nullptr;
    // The node may exist without being a `UiRect`, so this can be null while `image_` is set.
    recTrans_Mask = mask ? dynamic_cast<engine::UiRect*>(mask) : nullptr;
    image_ = mask ? mask->gameObject()->GetComponent<engine::Image>() : nullptr;
}
