/*
 * Drives a material with a hole on the shared mask image, guiding the player to one target at a
 * time. Install gathers the images and materials; ChangeTarget places the hole, blocks input and
 * sets _isFocusing; Update then narrows the slider each frame until it arrives, opens the hole to
 * taps and fires FocusTargetDoneEvent. Using the target ends the step through one of the two done
 * handlers, which take the mask and hand down before firing GuideDoneEvent. Install has to run
 * first, as the other methods do little without the mask.
 */
#include "guide/GuideShaderController.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/anim/Tweens.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/SmoothDamp.h"
#include "engine/ui/UiRect.h"
#include "framework/InputControlManager.h"
#include "framework/Log.h"
#include "guide/CanvasPoint.h"
#include "guide/EventPenetrate.h"
#include "guide/GuideDataModel.h"
#include "resources/RsLoadManager.h"
#include "ui/core/EngineHelper.h"
#include "ui/SpriteAtlasHelper.h"
#include "ui/core/UIManager.h"
#include "ui/core/UIMaskManager.h"

namespace {

constexpr const char* Center = "_Center";
constexpr const char* WH = "_WH";
constexpr const char* Slider = "_Slider";

engine::Material* LoadMaterial(const char* path) {
    auto* m = RsLoadManager::Instance().Load<engine::Material>(path);
    if (!m) Log::Error(std::string("GuideShaderController: no material at ") + path, LogColor::red);
    return m;
}

// Starts slowly and speeds up: 0 gives 0, 0.6 gives 0.2 and 1 gives 1. The max keeps the root's
// argument from going below zero when t passes 1.
float InCirc(float t) { return 1 - std::sqrt(std::max(0.0f, 1 - t * t)); }

}  // namespace

GuideConfig& GuideShaderController::TuningConfig() {
    static GuideConfig tuning;
    return tuning;
}

void GuideShaderController::Install() {
    if (_isInit) return;
    _isInit = true;
    UIManager& ui = UIManager::Instance();
    _hand = EngineHelper::GetTheChildNodeComponetScripts<engine::Image>(ui.TransPopUp.get(), "Image_Hand");
    _parentBG = ui.MaskImage();
    _circleMat = LoadMaterial(CircleMaterialPath);
    _rectMat = LoadMaterial(RectMaterialPath);
    if (_hand) _hand->SetSprite(SpriteAtlasHelper::Instance().GetSprite(HandSprite));
    _guideConfig = &TuningConfig();
    _guideDataModel = &GuideDataModel::Instance();
    _uiCam = ui.UICam;
    _rootCanv = ui.TransRoot ? ui.TransRoot->gameObject()->GetComponent<engine::Canvas>() : nullptr;
    if (engine::Image* mask = _parentBG.get()) {
        mask->SetEnabled(true);
        mask->SetMaterial(MaterialOf(_initType));
        _material = mask->material();
        _ev = mask->gameObject()->GetComponent<EventPenetrate>();
        if (!_ev) _ev = mask->gameObject()->AddComponent<EventPenetrate>();
        mask->SetEnabled(false);
    } else {
        Log::Error("GuideShaderController: the screen manager has no mask image", LogColor::red);
    }
    _isFocusing = false;
    _targetThreshold = _initType == NuvoShaderType::Rect ? _guideConfig->thresholdRect : _guideConfig->thresholdCircle;
    ResetGuide();
    // _isShowHand starts out true so that this first call is not skipped.
    HideHand();
}

void GuideShaderController::Uninstall() {
    _circleMat = _rectMat = nullptr;
    _parentBG = nullptr;
    _hand = nullptr;
    _material = nullptr;
    _ev = nullptr;
    _guideConfig = nullptr;
    _guideDataModel = nullptr;
}

engine::Material* GuideShaderController::MaterialOf(NuvoShaderType type) const {
    return type == NuvoShaderType::Rect ? _rectMat.get() : _circleMat.get();
}

// The threshold changes with the shape because the sliders use different scales: a rectangle runs
// from 10 to 1, a circle in canvas units. A radius already set stays as it is until the next
// ChangeTarget.
void GuideShaderController::SetSType(NuvoShaderType type) {
    _initType = type;
    if (engine::Image* mask = _parentBG.get()) {
        mask->SetMaterial(MaterialOf(type));
        _material = mask->material();
    }
    if (_guideConfig)
        _targetThreshold = type == NuvoShaderType::Rect ? _guideConfig->thresholdRect : _guideConfig->thresholdCircle;
}

void GuideShaderController::SetSlider(float v) {
    if (engine::Material* m = _material.get()) m->SetFloat(Slider, v);
}

engine::Vector2 GuideShaderController::ToCanvas(engine::Vector3 world) const {
    engine::Canvas* canvas = _rootCanv.get();
    return CanvasPoint(canvas ? canvas->transform() : nullptr, {world.x, world.y});
}

// Touches only the focus flag and the material; the mask's enabled state and both radii are left
// to the caller.
void GuideShaderController::ResetGuide() {
    _isFocusing = false;
    if (engine::Material* m = _material.get()) {
        m->SetVector(Center, engine::Vector4::zero());
        m->SetVector(WH, engine::Vector4::zero());
        m->SetFloat(Slider, 0);
    }
}

void GuideShaderController::ChangeTarget(engine::Image* operateImage, std::function<void()> callBack) {
    // The old target is cleared first so that no tap passes through the hole while it moves or
    // shrinks.
    if (_ev) _ev->SetTargetImage(nullptr);
    engine::Image* mask = _parentBG.get();
    // This path ignores callBack and leaves GuideDoneEvent in place, which lets the done handlers
    // still fire it after the teardown.
    if (!operateImage || !mask) {
        if (mask) mask->SetEnabled(false);
        if (_hand) _hand->SetEnabled(false);
        _isFocusing = false;
        _currentRadius = _radius = 0;
        ResetGuide();
        return;
    }
    mask->SetEnabled(true);
    _target = operateImage;
    _isFocusing = true;
    UIMaskManager::Instance().SetMaskEnable(NuvoFramework::UI::Base::UITransparentEnum::NoPenetratingMiddle);
    InputControlManager::Instance()->SetIsEnable(false);

    engine::UiRect* rect = operateImage->uiRect();
    const auto corners = rect->GetWorldCorners();
    std::copy(corners.begin(), corners.end(), _corners.begin());
    if (_guideDataModel) _guideDataModel->GuideDoneEvent = std::move(callBack);
    // Detaches from the previous target's button, whose click would otherwise end the new step.
    if (_targetBtn) _targetBtn->onClick().RemoveListener(this, &GuideShaderController::OnClickTargetButtonGuideDone);
    _targetBtn = operateImage->gameObject()->GetComponent<engine::Button>();
    if (_targetBtn) _targetBtn->onClick().AddListener(this, &GuideShaderController::OnClickTargetButtonGuideDone);

    const engine::Vector3 bl = _corners[0], tl = _corners[1], tr = _corners[2], br = _corners[3];
    // Corners run bottom-left, top-left, top-right, bottom-right, so the midpoint needs three of
    // them: x from 440 to 640 and y from 610 to 710 give (540, 660).
    const engine::Vector2 c = ToCanvas({bl.x + (br.x - bl.x) / 2, bl.y + (tl.y - bl.y) / 2, 0});
    const engine::Rect size = rect->rect();
    if (engine::Material* m = _material.get()) {
        m->SetVector(Center, {c.x, c.y, 0, 0});
        m->SetVector(WH, {size.width, size.height, 0, 0});
    }
    if (_initType == NuvoShaderType::Rect) {
        _radius = 1;
        _currentRadius = 10;
    } else {
        // Half the diagonal makes the final circle enclose the target: 200 by 100 gives about
        // 111.8.
        _radius = engine::Vector2::Distance(ToCanvas(bl), ToCanvas(tr)) / 2;
        // The start radius reaches the root canvas corner farthest from the hole, so the circle
        // begins by covering the whole canvas.
        if (engine::Canvas* canvas = _rootCanv.get())
            if (auto* root = dynamic_cast<engine::UiRect*>(canvas->transform()))
                for (const engine::Vector3& corner : root->GetWorldCorners())
                    _currentRadius = std::max(_currentRadius, engine::Vector2::Distance(ToCanvas(corner), c));
    }
    SetSlider(_currentRadius);
    mask->transform()->SetAsLastSibling();
}

void GuideShaderController::Update() {
    if (!_isFocusing) return;
    const float shrink = _guideConfig ? _guideConfig->shrinkTime : 0.2f;
    // _shrinkVelocity carries the damping speed from one frame to the next.
    const float d = engine::FloatMath::SmoothDamp(_currentRadius, _radius, _shrinkVelocity, shrink,
                                                  engine::Time::unscaledDeltaTime());
    // Damping only creeps towards its goal, so within the threshold the shrink counts as arrived
    // and the slider is set to the exact radius.
    if (d - _radius >= _targetThreshold) {
        _currentRadius = d;
        SetSlider(d);
        return;
    }
    _isFocusing = false;
    _currentRadius = _radius;
    SetSlider(_radius);
    if (_ev) _ev->SetTargetImage(_target.get());
    InputControlManager::Instance()->SetIsEnable(true);
    // Fired last, with focusing over and input back on, so a handler that calls ChangeTarget is
    // not undone by the steps above.
    if (_guideDataModel && _guideDataModel->FocusTargetDoneEvent) _guideDataModel->FocusTargetDoneEvent();
}

void GuideShaderController::ShowHand(engine::Transform* target) {
    engine::Image* hand = _hand.get();
    // While the hand is shown, further calls are ignored, even for another target; HideHand must
    // come first to move it.
    if (_isShowHand || !hand) return;
    _isShowHand = true;
    // Fades run on the image and the pulse on its transform, so both need clearing.
    engine::TweenManager::Kill(hand);
    engine::TweenManager::Kill(hand->transform());
    hand->SetEnabled(true);
    hand->gameObject()->SetActive(true);
    hand->transform()->SetAsLastSibling();
    const engine::Vector3 offset = _guideConfig ? _guideConfig->handImageOffset : engine::Vector3{0.5f, 0, 0};
    if (target) hand->transform()->SetPosition(target->position() + offset);
    engine::Ref<engine::Image> held(hand);
    engine::Tweens::Fade(hand, 0, 0.01f)->SetUpdate(true).OnComplete([held] {
        if (held) engine::Tweens::Fade(held.get(), 1, 0.4f)->SetUpdate(true);
    });
    engine::Tweens::Scale(hand->transform(), {0.7f, 0.7f, 0.7f}, 0.6f)
        ->SetEase(InCirc)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetUpdate(true);
}

void GuideShaderController::HideHand() {
    engine::Image* hand = _hand.get();
    if (!_isShowHand) return;
    _isShowHand = false;
    if (!hand) return;
    engine::TweenManager::Kill(hand);
    engine::TweenManager::Kill(hand->transform());
    engine::Tweens::Fade(hand, 0, 0.01f)->SetUpdate(true);
    hand->SetEnabled(false);
}

void GuideShaderController::CurrentGuideOver() {
    ChangeTarget(nullptr, nullptr);
    ResetGuide();
    HideHand();
}

// The mask and hand are down before GuideDoneEvent runs, so its handler sees the step already
// finished.
void GuideShaderController::OnClickTargetButtonGuideDone() {
    if (_targetBtn) _targetBtn->onClick().RemoveListener(this, &GuideShaderController::OnClickTargetButtonGuideDone);
    _targetBtn = nullptr;
    CurrentGuideOver();
    if (_guideDataModel && _guideDataModel->GuideDoneEvent) _guideDataModel->GuideDoneEvent();
}

void GuideShaderController::OnTouchTargetGuideDone() {
    CurrentGuideOver();
    if (_guideDataModel && _guideDataModel->GuideDoneEvent) _guideDataModel->GuideDoneEvent();
}
