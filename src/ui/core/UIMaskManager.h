#pragma once
#include <functional>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "framework/IManager.h"
#include "framework/Singleton.h"
#include "ui/core/UIType.h"

/// The one modal mask: a full-screen image placed directly behind the pop-up shown last.
class UIMaskManager : public NuvoFramework::Singleton::Singleton<UIMaskManager>, public NuvoFramework::Base::IManager {
public:
    using UITransparentEnum = NuvoFramework::UI::Base::UITransparentEnum;

    /// Told whether the mask image is on, after every placement and removal.
    std::function<void(bool)> MaskEnableEventHandler;

    void Install() override;
    void Uninstall() override;

    engine::Image* Mask() const { return _maskImage.get(); }
    void SetMaskWindow(engine::SceneObject* displayUIForms,
                       UITransparentEnum transparent = UITransparentEnum::NoPenetratingBlank);
    void CancelMaskWindow();
    void SetMaskEnable(UITransparentEnum transparent = UITransparentEnum::NoPenetratingBlank);
    /// Only the hue: every setting picks its own alpha.
    static void SetMaskColor(engine::Color color);

private:
    void NotifyEnabled();

    engine::Ref<engine::Transform> _transScriptNode;
    engine::Ref<engine::SceneObject> _rootCanvas;
    engine::Ref<engine::SceneObject> _topPanel;
    engine::Ref<engine::SceneObject> _maskPanel;
    engine::Ref<engine::Image> _maskImage;
    engine::Ref<engine::Camera> _uiCamera;
    float _oriUICameraDepth = 0;
    engine::Ref<engine::Button> _maskBtn;
    static engine::Color _color;
};

HD_SINGLETON_EXTERN(UIMaskManager);
