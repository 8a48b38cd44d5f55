#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/UiRect.h"
#include "ui/CustomText/Text.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/TouchEventHandler.h"
#include "ui/core/ScreenRegistration.h"

struct GuideConfig;
struct GuideClickBtnConfig;
namespace engine {
class Camera;
}  // namespace engine

/// The tutorial's pointing screen: a dark panel over everything, the target raised above
/// it on a canvas of its own, an arrow with a tip, and a click area over the target that
/// passes the player's tap on. One screen object, hidden between steps; main thread only.
class UIGuide : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Tutorial/Canvas_Guide";
    using TargetCallBack = std::function<void(engine::Transform*)>;
    using PointerAction = std::function<void(engine::PointerEvent&)>;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    /// The screen object from its creation on; null before.
    static UIGuide* Instance();

    /// Shows the overlay for a step whose target is its `GuideClickBtnConfig` row; the tap
    /// on the target ends the step.
    static void ShowPanel(int aID);
    /// Shows the overlay on a target the caller names (an empty screen or child path
    /// takes the row's); the tap hands the target to `callBack` in place of ending the step.
    static void ShowPanelByCustomGuideStep(int aID, const std::string& uiName, const std::string& pathName,
                                           TargetCallBack callBack);

    std::function<void()> onClickButton;
    std::function<void()> onClickMask;
    bool isAddCanvas = false;
    engine::Ref<engine::Canvas> targetCanvas;
    engine::Color maskOldColor;
    const GuideConfig* guideConfig = nullptr;
    const GuideClickBtnConfig* guideClickBtnConfig = nullptr;
    engine::Ref<engine::Transform> targetTrans;
    TargetCallBack callBack;
    bool canTouch = false;
    bool isTouchBegin = false;
    PointerAction onTouchbegin;
    PointerAction onTouchEnd;
    engine::Ref<engine::UiRect> sTargetGraphicRect;
    engine::Ref<engine::UiRect> sTargetRect;
    engine::Ref<engine::Camera> targetShowCamera;
    engine::Ref<engine::Graphic> targetGraphic;

    engine::Ref<engine::UiRect> recTrans_Raycast;
    engine::Ref<engine::UiRect> recTrans_Panel;
    engine::Ref<engine::Button> button_Panel;
    engine::Ref<engine::UiRect> recTrans_Arrow;
    engine::Ref<CustomText::Text> text_;
    engine::Ref<engine::UiRect> recTrans_Click;
    engine::Ref<TouchEventHandler> touc_Click;
    engine::Ref<engine::Button> button_Jump;

    ~UIGuide() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void OnClickPanel();
    void OnClickButton();
    void OnTouchBegin(engine::PointerEvent& e);
    void OnTouchEnd(engine::PointerEvent& e);
    /// The per-frame layout while a target is highlighted.
    void onUpdate();

private:
    void SetUIType();
    void StartGuide(int aID, std::string uiName, std::string pathName, TargetCallBack aCallBack);
    void SetGuide();
    void SetTarget(engine::UiRect* aTransf, const std::string& aTips);
    void SetTargetCanvas();
    void ResetPanel();
    /// The tap's end: the caller's callback, else the step's end.
    void FinishStep();
    /// A target that cannot be highlighted: without an end the tutorial would wait for
    /// ever, since no other step starts while this one runs.
    void SkipStep(const std::string& why);
    /// (w, h) of the highlight: the hit graphic's size with its raycast margins.
    engine::Vector2 GraphicSize() const;
    void SubscribeUpdate(bool on);

    int runningId_ = 0;
    bool addedCanvas_ = false;
    bool subscribed_ = false;
};
