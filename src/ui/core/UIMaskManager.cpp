/*
 * Keeps one mask image under the root canvas in step with the pop-up on show. Install finds the
 * panel and its image; SetMaskWindow then sets the image's look and reorders siblings, and
 * CancelMaskWindow switches it off. The hue sits in a static colour, while the alpha follows the
 * transparency value of each call. Both window methods report the image's state to the handler,
 * but a direct SetMaskEnable does not.
 */
#include "ui/core/UIMaskManager.h"

#include "data/CommonData.h"
#include "engine/core/Engine.h"
#include "framework/Log.h"
#include "ui/core/EngineHelper.h"
#include "ui/core/UISysDefine.h"

engine::Color UIMaskManager::_color{0, 0, 0, 0};

// The comma expression registers the hook during static initialisation and yields true, so the
// variable exists only to make that call happen.
static const bool g_colorReset = (engine::AddResetHook([] { UIMaskManager::SetMaskColor({0, 0, 0, 0}); }), true);

void UIMaskManager::Install() {
    _rootCanvas = engine::SceneObject::FindWithTag(UISysDefine::SYS_TAG_ROOTCANVAS);
    _topPanel = _rootCanvas;
    _maskPanel = nullptr;
    _maskImage = nullptr;
    if (engine::SceneObject* root = _rootCanvas.get()) {
        _transScriptNode = EngineHelper::FindTheChildNode(root->transform(), UISysDefine::SYS_TAG_GLOBALCANVAS);
        _maskPanel = EngineHelper::GetTheChildNodeComponetScripts<engine::SceneObject>(root->transform(), "Panel_Mask");
    }
    if (engine::SceneObject* panel = _maskPanel.get()) {
        // The panel stays active throughout; showing and hiding work through the image's enabled
        // flag.
        panel->SetActive(true);
        _maskImage = panel->GetComponent<engine::Image>();
    }
    if (engine::Image* image = _maskImage.get()) {
        image->SetEnabled(false);
    } else {
        // The root canvas is data: without its mask the game still runs, only unmasked.
        Log::Error("UIMaskManager: " + std::string(UISysDefine::SYS_TAG_ROOTCANVAS) + " has no Panel_Mask image",
                   LogColor::red);
    }
    engine::SceneObject* cameraObject = engine::SceneObject::FindWithTag(UISysDefine::SYS_TAG_UICAMERA);
    _uiCamera = cameraObject ? cameraObject->GetComponent<engine::Camera>() : nullptr;
    _oriUICameraDepth = _uiCamera ? _uiCamera->depth() : 0;
}

void UIMaskManager::Uninstall() { MaskEnableEventHandler = nullptr; }

void UIMaskManager::SetMaskEnable(UITransparentEnum transparent) {
    engine::Image* image = _maskImage.get();
    if (!image) return;
    float alpha = 0;
    switch (transparent) {
        case UITransparentEnum::NoPenetratingDark:
            alpha = 1;
            break;
        case UITransparentEnum::NoPenetratingMiddle:
            alpha = CommonData::Instance ? CommonData::Instance->UIMaskAphle : 0.78f;
            break;
        case UITransparentEnum::NoPenetratingBlank:
            // Alpha 0 still reaches the code below, so the image is enabled and catches pointer
            // input without being seen.
            alpha = 0;
            break;
        case UITransparentEnum::PenetratingBlank:
            if (image->enabled()) image->SetEnabled(false);
            image->SetRaycastTarget(false);
            // Returning here keeps the shared lines below from enabling the image and its raycasts
            // again.
            return;
    }
    image->SetEnabled(true);
    _color.a = alpha;
    image->SetColor(_color);
    image->SetRaycastTarget(true);
}

void UIMaskManager::SetMaskWindow(engine::SceneObject* displayUIForms, UITransparentEnum transparent) {
    if (engine::SceneObject* top = _topPanel.get()) top->transform()->SetAsLastSibling();
    SetMaskEnable(transparent);
    NotifyEnabled();
    // The order matters: the mask goes last, then the form goes after it. With siblings A, Mask,
    // B, showing A gives A, B, Mask and then B, Mask, A.
    if (engine::SceneObject* panel = _maskPanel.get()) panel->transform()->SetAsLastSibling();
    if (displayUIForms) displayUIForms->transform()->SetAsLastSibling();
}

void UIMaskManager::CancelMaskWindow() {
    if (engine::SceneObject* top = _topPanel.get()) top->transform()->SetAsFirstSibling();
    if (engine::Image* image = _maskImage.get()) {
        if (image->enabled()) image->SetEnabled(false);
        image->SetRaycastTarget(false);
    }
    NotifyEnabled();
}

void UIMaskManager::SetMaskColor(engine::Color color) {
    _color.r = color.r;
    _color.g = color.g;
    _color.b = color.b;
}

void UIMaskManager::NotifyEnabled() {
    if (!MaskEnableEventHandler) return;
    engine::Image* image = _maskImage.get();
    // A missing image is reported as off.
    MaskEnableEventHandler(image && image->enabled());
}

HD_SINGLETON_INSTANTIATE(UIMaskManager);
