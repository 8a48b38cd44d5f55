/*
 * Runs a draw as a small state machine: a button lowers a counter in memory and turns touch
 * listening on, the stroke is recorded as a line, and the lift plays an end animation after which
 * EndDraw writes the counter and the time stamp and opens the award. RefreshCount turns the
 * counters and the stamp into what is visible, and a per-frame countdown calls it again when a
 * cool-down runs out. Until EndDraw the record still holds the old count, so a draw that never
 * reaches it is not counted. Touch and frame listeners go through SubscribeTouches and
 * SubscribeDown, whose flags keep adds and removes paired.
 */
#include "guide/fortune/UISuanming.h"

#include <cmath>

#include "config/StageConfig.h"
#include "data/CommonData.h"
#include "data/account/FuncRecordManager.h"
#include "data/items/ItemManager.h"
#include "data/progression/MainLevelManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "framework/BattleMsg.h"
#include "framework/GameDriver.h"
#include "framework/InputControlManager.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "framework/TimeTools.h"
#include "guide/CanvasPoint.h"
#include "platform/AD_Placement.h"
#include "platform/DOT_ClaimWay.h"
#include "platform/SDKHelper.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/HudAnchor.h"
#include "ui/core/PopUpType.h"
#include "ui/core/UIManager.h"
#include "ui/core/UIMaskManager.h"

using namespace NuvoFramework::UI::Base;

namespace {

// The arguments live on this stack frame, so a listener must read them during the broadcast and
// not keep the pointer.
void BroadcastHud(MsgArgs::Array bar) {
    MsgArgs args(std::move(bar));
    MsgManager::Instance().Broadcast(BattleMsg::HUDState, &args);
}

std::string Count(int left, int full) { return std::to_string(left) + "/" + std::to_string(full); }

// Rounds to the nearest second, with halves going to the even one in the default rounding mode:
// 29.5 shows as 30 and 28.5 as 28.
std::string TimeText(float seconds) {
    return TimeTools::GetTimeWithFreeFormat(static_cast<std::int64_t>(std::nearbyint(seconds)));
}

const CommonData& Common() { return CommonData::Current(); }

}  // namespace

// Both handlers hold a raw pointer to this screen, so they must be gone before it is. Each call
// does nothing if its listener is already off.
UISuanming::~UISuanming() {
    SubscribeDown(false);
    SubscribeTouches(false);
}

void UISuanming::SetUIType() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
}

void UISuanming::FindMember() {
    SetUIType();
    engine::UiRect* root = RootAniTrans();
    using ExComParts::Child;
    const std::string free = "Content/Image_Dog/_Free/", video = "Content/Image_Dog/_Video/";
    recTrans_Free = Child<engine::UiRect>(root, "Content/Image_Dog/_Free");
    recTrans_DownFreeTimeTitle = Child<engine::UiRect>(root, free + "_DownFreeTimeTitle");
    text_FreeNum = Child<CustomText::Text>(root, free + "_DownFreeTimeTitle/Text_FreeNum");
    text_FreeDownTime = Child<CustomText::Text>(root, free + "_DownFreeTimeTitle/LC_500132/Text_FreeDownTime");
    button_Start = Child<engine::Button>(root, free + "Button_Start");
    image_Start = Child<engine::Image>(root, free + "Button_Start");
    recTrans_Video = Child<engine::UiRect>(root, "Content/Image_Dog/_Video");
    recTrans_DownVideoTimeTitle = Child<engine::UiRect>(root, video + "_DownVideoTimeTitle");
    text_VideoNum = Child<CustomText::Text>(root, video + "_DownVideoTimeTitle/LC_500131/Text_VideoNum");
    text_VideoDownTime = Child<CustomText::Text>(root, video + "_DownVideoTimeTitle/LC_500132/Text_VideoDownTime");
    exCom_VideoBtn01 = ExComParts::Wrap<ExComVideoBtn01>(root, video + "BtnLayout/ExCom_VideoBtn01");
    exCom_DiamondBtn = ExComParts::Wrap<ExComDiamondBtn>(root, video + "BtnLayout/ExCom_DiamondBtn");
    text_LC_500182 = Child<CustomText::Text>(root, "Content/Image_Dog/LC_500182");
    button_Return = Child<engine::Button>(root, "Content/Button_Return");
    recTrans_PointerArea = Child<engine::UiRect>(root, "Content/_PointerArea");
    recTrans_Line = Child<engine::UiRect>(root, "Content/_PointerArea/_Line");
    line = Child<engine::LineRenderer>(root, "Content/_PointerArea/_Line");
    anims = AnimationManager::GetAllAnim(root ? root->gameObject() : nullptr);
    // A missing node is only logged and the screen still opens, which is why the methods below
    // check their references before use.
    if (!button_Start || !button_Return || !recTrans_PointerArea || !line || !exCom_VideoBtn01 || !exCom_DiamondBtn)
        Log::Error(std::string(Path) + ": the template lacks a node the screen needs", LogColor::red);
}

void UISuanming::OnAwake() {
    if (button_Return)
        button_Return->onClick().AddListener([this] { UIManager::Instance().Close(Path, false, true, false); });
    if (button_Start) button_Start->onClick().AddListener(this, &UISuanming::OnClickStart);
}

void UISuanming::OnShow(const ShowArgs&) {
    SubscribeTouches(false);
    BroadcastHud({HudAnchor::MiddleRight, true, ItemManager::DIAMONDS, ItemManager::COIN, ItemManager::BRICK});
    if (line) line->SetPositionCount(0);
    FuncRecordManager& record = FuncRecordManager::Instance();
    const CommonData& common = Common();
    // True on the first show of a day until SaveOneOpenFunc marks the key. Free and paid draws
    // have separate marks, but the time stamp is shared and is reset with the free ones.
    if (record.IsOneOpenFunc(FreeCountKey)) {
        record.SetFuncNum(FreeCountKey, common.SunmingfreeCount);
        record.SaveOneOpenFunc(FreeCountKey);
        // With a stamp of 0 the elapsed time is the whole current time stamp, far longer than a
        // cool-down, so the day's first draw is ready at once.
        record.SetFuncTime(TimeKey, 0);
    }
    if (record.IsOneOpenFunc(VideoCountKey)) {
        record.SetFuncNum(VideoCountKey, common.SunmingvideoCount);
        record.SaveOneOpenFunc(VideoCountKey);
    }
    freeCount = record.GetFuncNum(FreeCountKey);
    videoCount = record.GetFuncNum(VideoCountKey);
    if (exCom_DiamondBtn)
        exCom_DiamondBtn->SetExCom(
            common.SkipAdsDiamondCost,
            [this](bool paid, const std::any&) {
                // Set even when the payment fails; it only matters once a paid draw reaches
                // EndDraw, which reads it to report the way of payment.
                isDiamondWay = true;
                if (!paid) return;
                StartPaidDraw();
                SDKHelper::Instance().Dot(DotID::DelItem,
                                          {ItemManager::DIAMONDS, Common().SkipAdsDiamondCost, DotID::Sunming});
            },
            {}, true);
    if (exCom_VideoBtn01)
        exCom_VideoBtn01->SetExCom(
            AD_Placement::SuanmingVideo,
            [this](bool ok, const std::any&) {
                if (ok) StartPaidDraw();
            },
            {},
            [this] {
                // The result callback above leaves this flag alone, so it is cleared here;
                // otherwise an earlier diamond press would have the advert draw reported as paid
                // with diamonds.
                isDiamondWay = false;
                return true;
            });
    RefreshCount();
}

void UISuanming::OnClose() {
    SubscribeDown(false);
    // Touches are on only while a draw waits for its stroke. A waiting free draw is dropped
    // without cost: its lowered freeCount was never recorded, and the next show reads the old
    // number back.
    if (touchesOn_) {
        SubscribeTouches(false);
        // A paid draw has its price taken already: it pays out now rather than being lost.
        if (videoCount != Common().SunmingvideoCount) EndDraw();
    }
    if (exCom_DiamondBtn) exCom_DiamondBtn->CloseExCom();
    if (exCom_VideoBtn01) exCom_VideoBtn01->CloseExCom();
    BroadcastHud({HudAnchor::MiddleCenter, true, ItemManager::COIN, ItemManager::WOOD, ItemManager::DIAMONDS});
}

// Picks one of three layouts: free draws left, only paid draws left, or none. In the first two the
// button gives way to a countdown while the cool-down runs. With a 40 s paid cool-down and a draw
// ended 10 s ago, suanmingLastTime is 10, which is short of 40, so suanmingDownTime becomes 30.
void UISuanming::RefreshCount() {
    const std::int64_t last = FuncRecordManager::Instance().GetFuncTime(TimeKey);
    suanmingLastTime = static_cast<float>(TimeTools::GetTimeStamp() - last);
    // Starts from no countdown; only a branch that finds a running cool-down turns it on again, so
    // a ready or empty layout has no frame listener.
    SubscribeDown(false);
    const CommonData& common = Common();
    auto show = [](const auto& part, bool on) { ExComParts::Show(part, on); };
    if (freeCount >= 1) {
        show(recTrans_Free, true);
        show(recTrans_Video, false);
        show(text_LC_500182, false);
        if (text_FreeNum) text_FreeNum->SetText(Count(freeCount, common.SunmingfreeCount));
        if (suanmingLastTime >= static_cast<float>(common.SunmingfreeTime)) {
            show(recTrans_DownFreeTimeTitle, false);
            show(button_Start, true);
            // Needed after a close that dropped a free draw: OnClickStart had disabled the button
            // and EndDraw never ran to enable it.
            SetStartEnabled(true);
        } else {
            suanmingDownTime = static_cast<float>(common.SunmingfreeTime) - suanmingLastTime;
            SubscribeDown(true);
            show(recTrans_DownFreeTimeTitle, true);
            if (text_FreeDownTime) text_FreeDownTime->SetText(TimeText(suanmingDownTime));
            show(button_Start, false);
        }
        return;
    }
    show(recTrans_Free, false);
    if (videoCount <= 0) {
        show(recTrans_Video, false);
        show(text_LC_500182, true);
        return;
    }
    show(recTrans_Video, true);
    show(text_LC_500182, false);
    if (text_VideoNum) text_VideoNum->SetText(Count(videoCount, common.SunmingvideoCount));
    SetPaidEnabled(true);
    const bool ready = suanmingLastTime >= static_cast<float>(common.SunmingvideoTime);
    if (!ready) {
        suanmingDownTime = static_cast<float>(common.SunmingvideoTime) - suanmingLastTime;
        SubscribeDown(true);
        if (text_VideoDownTime) text_VideoDownTime->SetText(TimeText(suanmingDownTime));
    }
    show(recTrans_DownVideoTimeTitle, !ready);
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetActive(ready);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetActive(ready);
}

// Counts down by frame time for display only. At zero RefreshCount decides again from the time
// stamp, so if the clock says some seconds remain, the countdown resumes with those.
void UISuanming::OnUpdateDown() {
    if (suanmingDownTime <= 0) return;
    suanmingDownTime -= engine::Time::deltaTime();
    if (suanmingDownTime <= 0) {
        SubscribeDown(false);
        RefreshCount();
        return;
    }
    // Matches the layout RefreshCount chose: the paid text once the free draws are used up, else
    // the free one.
    CustomText::Text* text = freeCount <= 0 ? text_VideoDownTime.get() : text_FreeDownTime.get();
    if (text) text->SetText(TimeText(suanmingDownTime));
}

// Lowers the count in memory only; EndDraw records it. The guard stops a second press from taking
// another draw while one waits.
void UISuanming::OnClickStart() {
    if (touchesOn_ || freeCount <= 0) return;
    isDiamondWay = false;
    --freeCount;
    SetStartEnabled(false);
    isStartPoint = false;
    SubscribeTouches(true);
}

// The lowered videoCount is also what marks the draw as paid: OnClose and EndDraw compare it with
// the full daily count. The paid buttons are disabled so that no second payment is taken for the
// same stroke.
void UISuanming::StartPaidDraw() {
    --videoCount;
    isStartPoint = false;
    SetPaidEnabled(false);
    SubscribeTouches(true);
}

// Turns a screen position into the picture's own coordinates and appends it to the line, ignoring
// points outside the picture.
void UISuanming::Record(engine::Vector2 screen) {
    engine::UiRect* area = recTrans_PointerArea.get();
    if (!area || !line) return;
    const engine::Vector2 local = CanvasPoint(area, screen);
    if (!area->rect().Contains(local)) return;
    const int n = line->positionCount();
    // The line has to grow before the new slot can be written: with 2 points stored, the count
    // becomes 3 and the new point goes to index 2.
    line->SetPositionCount(n + 1);
    line->SetPosition(n, {local.x, local.y, 0});
}

void UISuanming::OnTouchBegan(engine::Vector2 screen) {
    isStartPoint = true;
    // The previous stroke stays visible after its draw and is wiped only when a new one begins.
    if (line) line->SetPositionCount(0);
    Record(screen);
}

void UISuanming::OnTouchMoved(engine::Vector2 screen) {
    AnimationManager::Restart(anims, "PointerStart");
    Record(screen);
}

void UISuanming::OnTouchEnded(engine::Vector2 screen) {
    // The lift of the press that started the draw is not its stroke.
    if (!isStartPoint) return;
    isStartPoint = false;
    Record(screen);
    // Listening stops before the animation starts, so another touch during it cannot end the same
    // draw twice.
    SubscribeTouches(false);
    // The callback pays only if no EndDraw has run since the lift. With serial 4 captured, an
    // EndDraw in between makes it 5 and the late callback does nothing.
    const unsigned serial = drawSerial_;
    AnimationManager::Restart(anims, "PointerEnd", [this, serial] {
        if (serial == drawSerial_) EndDraw();
    });
}

void UISuanming::EndDraw() {
    // Counted once: a close while the end animation plays must not pay it again.
    ++drawSerial_;
    const CommonData& common = Common();
    FuncRecordManager& record = FuncRecordManager::Instance();
    int way = static_cast<int>(DOT_ClaimWay::Normal);
    int left = freeCount;
    // An untouched paid count means the draw was free, since paid draws open only after the free
    // ones are gone. With 3 paid draws a day, 3 left records freeCount, while 2 left records
    // videoCount and a paid way.
    if (videoCount == common.SunmingvideoCount) {
        record.SetFuncNum(FreeCountKey, freeCount);
    } else {
        way = static_cast<int>(isDiamondWay ? DOT_ClaimWay::Diamond : DOT_ClaimWay::Video);
        left = videoCount;
        record.SetFuncNum(VideoCountKey, videoCount);
    }
    // Free and paid draws share this stamp, so the last free draw also starts the wait for the
    // first paid one.
    record.SetFuncTime(TimeKey);
    // The count and the stamp are already written here, so with no cleared stage the draw is still
    // used up and only the error is logged.
    const StageConfig* stage = MainLevelManager::Instance().GetLastPassStage();
    if (!stage) Log::Error("UISuanming: no cleared main stage to take the reward from", LogColor::red);
    else
        ItemManager::Instance().OpenAward(stage->Suanming, 1, [left, way](const ItemManager::ItemCountDic& granted) {
            // left and way were captured by value, so the report describes this draw even if the
            // counters have changed by the time the callback runs.
            SDKHelper& sdk = SDKHelper::Instance();
            sdk.Dot(DotID::Sunming, {left, way});
            for (const auto& [id, count] : granted) sdk.Dot(DotID::GetItem, {id, count, DotID::Sunming});
        });
    SetStartEnabled(true);
    SetPaidEnabled(true);
    // EndDraw also runs from OnClose, after the countdown was removed; a refresh on a closed
    // screen could add that frame listener again.
    if (IsShowing()) RefreshCount();
}

void UISuanming::SetPaidEnabled(bool on) {
    if (exCom_VideoBtn01) exCom_VideoBtn01->SetEnable(on);
    if (exCom_DiamondBtn) exCom_DiamondBtn->SetEnable(on);
}

void UISuanming::SetStartEnabled(bool on) {
    if (button_Start) ExComParts::SetClickable(button_Start.get(), button_Start->transform(), on);
}

// The flag makes repeated calls harmless: a second add would run the countdown twice per frame.
void UISuanming::SubscribeDown(bool on) {
    if (on == downOn_) return;
    downOn_ = on;
    // When removing, a driver that no longer exists is left alone instead of being asked for; the
    // flag is already cleared by then.
    if (!on && !GameDriver::HasInstance()) return;
    auto& handler = GameDriver::Instance()->UpdateEventHandler;
    if (on) handler.Add(this, &UISuanming::OnUpdateDown);
    else handler.Remove(this, &UISuanming::OnUpdateDown);
}

// The flag doubles as the "draw is waiting" state read by OnClickStart, OnClose and DrawWaiting,
// so it changes even when the input manager is already gone.
void UISuanming::SubscribeTouches(bool on) {
    if (on == touchesOn_) return;
    touchesOn_ = on;
    if (!on && !InputControlManager::HasInstance()) return;
    InputControlManager* input = InputControlManager::Instance();
    // The screen is UI, whose touches the input manager drops unless they begin on an area
    // that asks for strokes. A stroke may begin anywhere on the screen, also off the picture
    // or on the mask around it: only its points inside the picture are drawn.
    engine::SceneObject* screen = SceneObjectInstance();
    engine::Image* maskImage = UIMaskManager::HasInstance() ? UIMaskManager::Instance().Mask() : nullptr;
    engine::SceneObject* mask = maskImage ? maskImage->gameObject() : nullptr;
    if (on) {
        input->AddStrokeArea(screen);
        input->AddStrokeArea(mask);
        input->TouchBeganCallback.Add(this, &UISuanming::OnTouchBegan);
        input->TouchMoveCallback.Add(this, &UISuanming::OnTouchMoved);
        input->TouchEndCallback.Add(this, &UISuanming::OnTouchEnded);
    } else {
        input->RemoveStrokeArea(screen);
        input->RemoveStrokeArea(mask);
        input->TouchBeganCallback.Remove(this, &UISuanming::OnTouchBegan);
        input->TouchMoveCallback.Remove(this, &UISuanming::OnTouchMoved);
        input->TouchEndCallback.Remove(this, &UISuanming::OnTouchEnded);
    }
}
