#pragma once
#include <array>
#include <functional>

#include "config/GuideConfig.h"
#include "engine/assets/Material.h"
#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "engine/math/Vector4.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "framework/SingletonBehaviour.h"

class EventPenetrate;
class GuideDataModel;

/// The hole's shape.
enum class NuvoShaderType { Circle = 0, Rect = 1 };

/// Turns the screen manager's modal mask into a dark mask with a circular or rectangular
/// hole, shrinks the hole onto a target, then lets taps through the hole; shows a pulsing
/// hand. Input stays off while the hole shrinks. The shrink runs on real time, so it
/// arrives over a paused battle too. Main thread only.
class GuideShaderController : public NuvoFramework::Singleton::SingletonBehaviour<GuideShaderController> {
public:
    static constexpr const char* CircleMaterialPath = "Shaders/Guide/Material/CircleMateria";
    static constexpr const char* RectMaterialPath = "Shaders/Guide/Material/RectMateria";
    static constexpr const char* HandSprite = "Prefabs/UI/common_hand";
    /// The hole tuning: one shared step row, filled by no table column.
    static GuideConfig& TuningConfig();

    NuvoShaderType _initType = NuvoShaderType::Circle;
    engine::Ref<engine::Image> _hand;
    engine::Ref<engine::Image> _parentBG;
    engine::Ref<engine::Button> _targetBtn;
    engine::Ref<engine::Material> _circleMat, _rectMat;
    engine::Ref<engine::Image> _target;
    engine::Ref<EventPenetrate> _ev;
    GuideConfig* _guideConfig = nullptr;
    GuideDataModel* _guideDataModel = nullptr;
    bool _isShowHand = true;
    bool _isFocusing = false;
    bool _isInit = false;
    float _targetThreshold = 0;
    engine::Ref<engine::Camera> _uiCam;
    engine::Ref<engine::Canvas> _rootCanv;
    std::array<engine::Vector3, 4> _corners{};
    engine::Vector4 _center;
    float _radius = 0;
    engine::Ref<engine::Material> _material;
    float _currentRadius = 0;
    float _shrinkVelocity = 0;

    /// Once; prepares the mask image (left disabled) and hides the hand.
    void Install();
    void Uninstall();
    NuvoShaderType SType() const { return _initType; }
    void SetSType(NuvoShaderType type);
    /// Shrinks a hole onto `operateImage`; `callBack` runs once the target was used. No
    /// image takes the mask down.
    void ChangeTarget(engine::Image* operateImage, std::function<void()> callBack);
    void ResetGuide();
    void ShowHand(engine::Transform* target);
    void HideHand();
    void CurrentGuideOver();
    void OnClickTargetButtonGuideDone();
    /// For a target without a button: whoever watches it calls this when it was used.
    void OnTouchTargetGuideDone();

protected:
    void Update() override;

private:
    engine::Material* MaterialOf(NuvoShaderType type) const;
    void SetSlider(float v);
    /// A world point seen as a screen point, in the root canvas's local coordinates.
    engine::Vector2 ToCanvas(engine::Vector3 world) const;
};
