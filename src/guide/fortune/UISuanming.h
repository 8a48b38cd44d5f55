#pragma once
#include <memory>
#include <string>

#include "engine/anim/LineRenderer.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "ui/AnimationManager.h"
#include "ui/CustomText/Text.h"
#include "ui/widgets/ExComDiamondBtn.h"
#include "ui/widgets/ExComVideoBtn01.h"
#include "ui/HotFix/BaseUI.h"
#include "ui/core/ScreenRegistration.h"

/// The daily fortune draw: the player starts a draw, traces a stroke over the picture and,
/// when the finger lifts, gets the reward of the last cleared main stage. Free draws come
/// first, then draws paid by an advert or diamonds, each followed by a cool-down. The
/// counters live in the feature day record. Main thread only.
class UISuanming : public NuvoFramework::HotFix::BaseUI {
public:
    static constexpr const char* Path = "Prefabs/UI/Suanming/Canvas_Suanming";
    static constexpr const char* FreeCountKey = "SuanmingFreeCount";
    static constexpr const char* VideoCountKey = "SuanmingVideoCount";
    static constexpr const char* TimeKey = "SuanmingTime";
    static constexpr int NoDrawLeftText = 500182;
    static int RegistSystem(const std::string& className) { return RegistScreenAt(Path, className); }

    int freeCount = 0;
    int videoCount = 0;
    /// Seconds since the last draw ended, when the counts were last refreshed.
    float suanmingLastTime = 0;
    /// Seconds left on the running cool-down.
    float suanmingDownTime = 0;
    /// A stroke has begun since the draw started.
    bool isStartPoint = false;
    /// The running paid draw was bought with diamonds.
    bool isDiamondWay = false;
    engine::Ref<engine::LineRenderer> line;

    engine::Ref<engine::UiRect> recTrans_Free;
    engine::Ref<engine::UiRect> recTrans_DownFreeTimeTitle;
    engine::Ref<CustomText::Text> text_FreeNum;
    engine::Ref<CustomText::Text> text_FreeDownTime;
    engine::Ref<engine::Button> button_Start;
    engine::Ref<engine::Image> image_Start;
    engine::Ref<engine::UiRect> recTrans_Video;
    engine::Ref<engine::UiRect> recTrans_DownVideoTimeTitle;
    engine::Ref<CustomText::Text> text_VideoNum;
    engine::Ref<CustomText::Text> text_VideoDownTime;
    std::unique_ptr<ExComVideoBtn01> exCom_VideoBtn01;
    std::unique_ptr<ExComDiamondBtn> exCom_DiamondBtn;
    engine::Ref<CustomText::Text> text_LC_500182;
    engine::Ref<engine::Button> button_Return;
    engine::Ref<engine::UiRect> recTrans_PointerArea;
    engine::Ref<engine::UiRect> recTrans_Line;
    AnimationManager::Anims anims;

    ~UISuanming() override;
    void FindMember() override;
    void OnAwake() override;
    void OnShow(const NuvoFramework::UI::Base::ShowArgs& args) override;
    void OnClose() override;

    void RefreshCount();
    void OnClickStart();
    /// A paid draw bought (advert watched or diamonds taken).
    void StartPaidDraw();
    void OnTouchBegan(engine::Vector2 screen);
    void OnTouchMoved(engine::Vector2 screen);
    void OnTouchEnded(engine::Vector2 screen);
    /// Whether a started draw waits for its stroke.
    bool DrawWaiting() const { return touchesOn_; }

private:
    void SetUIType();
    void OnUpdateDown();
    void SubscribeDown(bool on);
    void SubscribeTouches(bool on);
    void Record(engine::Vector2 screen);
    void EndDraw();
    void SetPaidEnabled(bool on);
    void SetStartEnabled(bool on);
    std::string DownText() const;

    bool touchesOn_ = false;
    bool downOn_ = false;
    /// Counts ended draws, so an end animation pays only the draw it belongs to.
    unsigned drawSerial_ = 0;
};
