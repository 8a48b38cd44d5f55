/*
 * Runs the goose building's screen, whose picture follows the state reported by GooseRocManager.
 * While the screen is open, UpdateStep polls that state each frame, keeps the countdown current
 * and passes the state to DrawState, which redraws only on a change. State 3 is the wait for an
 * egg, 6 shows a label alone, and the other valid states show the egg. The walker's position lives
 * in its node, and the draw methods read it to decide whether to start, resume or skip a walk.
 * RefreshPanel fills in the rewards separately, on show and after presses.
 */
#include "screens/community/UIBuild_GooseRoc.h"

#include <fmt/format.h>

#include "data/CommonData.h"
#include "data/items/ItemManager.h"
#include "engine/anim/Tweens.h"
#include "framework/Formula.h"
#include "framework/GameDriver.h"
#include "framework/Log.h"
#include "framework/TimeTools.h"
#include "screens/community/GooseRocScreens.h"
#include "ui/widgets/ExComParts.h"
#include "ui/core/PopUpType.h"

using namespace NuvoFramework::UI::Base;

int UIBuild_GooseRoc::RegistSystem(const std::string& className) {
    return GooseRocScreens::Regist(GooseRocScreens::Building, className);
}

UIBuild_GooseRoc::~UIBuild_GooseRoc() {
    StopWalker();
    // The update handler captures this screen, so it must not outlive it if the screen is
    // destroyed while still open. The driver may already be gone at shutdown, hence the instance
    // check.
    if (updating && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
}

void UIBuild_GooseRoc::FindMember() {
    SetPopUpType(*this, UITransparentEnum::NoPenetratingMiddle);
    engine::Transform* root = RootAniTrans();
    engine::Transform* content = ExComParts::ChildRect(root, "BG/Img_BG");
    if (content) levelup.emplace(content);
    const std::string ani = "BG/Img_BG/Img_AniBG/";
    slider_EggDown = ExComParts::Child<engine::Slider>(root, ani + "_EggDown");
    text_DownTime = ExComParts::Child<engine::Text>(root, ani + "_EggDown/LC_500192/Text_DownTime");
    recTrans_LC_500021 = ExComParts::ChildRect(root, ani + "LC_500021");
    text_TimesNum = ExComParts::Child<engine::Text>(root, ani + "LC_500020/Text_TimesNum");
    button_Dan = ExComParts::Child<engine::Button>(root, ani + "_Dan");
    skeleton_Dan = ExComParts::Child<engine::SkeletonPlayer>(root, ani + "_Dan");
    recTrans_EAni = ExComParts::ChildRect(root, ani + "Mask/_EAni");
    skeleton_E = ExComParts::Child<engine::SkeletonPlayer>(root, ani + "Mask/_EAni/_E");
    button_Return = ExComParts::Child<engine::Button>(root, "BG/Img_BG/Button_Return");
    for (int i = 0; i < RewardCount; ++i)
        exObj_BuildGooseProduce[i] =
            ExComParts::Wrap<ExObjBuildGooseProduce>(root, "BG/Img_BG/_BuildGooseProduce (" + std::to_string(i) + ")");
    if (!content || !button_Dan || !recTrans_EAni || !slider_EggDown)
        Log::Error(std::string(GooseRocScreens::Building) + ": the template lacks a node the screen needs", LogColor::red);
}

void UIBuild_GooseRoc::OnAwake() {
    if (button_Return) button_Return->onClick().AddListener(this, &UIBuild_GooseRoc::OnClickReturn);
    if (button_Dan) button_Dan->onClick().AddListener(this, &UIBuild_GooseRoc::OnClickDan);
    if (levelup && levelup->moneyBtn && levelup->moneyBtn->button_self)
        // A rise opens the rank-up pop-up from the community's own level-up.
        levelup->moneyBtn->button_self->onClick().AddListener(
            [this] { levelup->OnClickToLevelup([this](bool) { RefreshPanel(); }); });
    // Set once and not on each show, so a reopened screen finds the walker where it was; the draw
    // methods move it if that position does not suit the state.
    SetWalkerX(EnterX);
}

void UIBuild_GooseRoc::OnShow(const ShowArgs&) {
    walkTime = CommonData::Current().GooseRocWalkTime;
    // No valid state equals -1, so the UpdateStep below draws even if the state is the same as
    // before closing. The walk was stopped on close and would otherwise not resume.
    curState = -1;
    RefreshPanel();
    UpdateStep();
    // A second show without a close in between must not add the handler twice, as only the last
    // key is kept for removal.
    if (!updating) {
        updating = true;
        updateKey = GameDriver::Instance()->UpdateEventHandler.Add([this] { UpdateStep(); });
    }
    GooseRocScreens::OpenOrCloseBuildUI(true);
}

void UIBuild_GooseRoc::OnClose() {
    StopWalker();
    if (updating && GameDriver::HasInstance()) GameDriver::Instance()->UpdateEventHandler.Remove(updateKey);
    updating = false;
}

void UIBuild_GooseRoc::RefreshPanel() {
    if (levelup) levelup->RefreshSection();
    GooseRocManager& goose = GooseRocManager::Instance();
    const Build_GooseRocLevelConfig* row = goose.GetCurrentBuildCFG(goose.Level());
    const Build_GooseRocLevelConfig* next = goose.GetNextBuildCFG();
    // The reward lists of a row may differ in length: DropID decides how many lines are shown, and
    // a missing entry elsewhere reads as 0.
    const auto at = [](const config::IntList& list, int i) {
        return i < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(i)] : 0;
    };
    for (int i = 0; i < RewardCount; ++i) {
        ExObjBuildGooseProduce* line = exObj_BuildGooseProduce[i].get();
        if (!line) continue;
        const bool shown = row && i < static_cast<int>(row->DropID.size());
        ExComParts::Show(line->recTrans, shown);
        if (!shown) continue;
        if (line->text_MoneyNum) line->text_MoneyNum->SetText(Formula::FormatNumber(at(row->DropNum, i)));
        if (line->text_Name) line->text_Name->SetText(Formula::GetLanguage(at(row->DropName, i)));
        if (line->text_Des) line->text_Des->SetText(Formula::GetLanguage(at(row->DropDesc, i)));
        if (line->image_Img_Icon) line->image_Img_Icon->SetSprite(ItemManager::Instance().GetItemIconSpirte(at(row->DropID, i)));
        // At the top level there is no next row, so the next amount is hidden.
        ExComParts::Show(line->text_NextMoneyNum, next != nullptr);
        if (next && line->text_NextMoneyNum) line->text_NextMoneyNum->SetText(Formula::FormatNumber(at(next->DropNum, i)));
    }
    if (text_TimesNum) text_TimesNum->SetText(std::to_string(goose.EggsLeftToday()));
}

void UIBuild_GooseRoc::UpdateStep() {
    GooseRocManager& goose = GooseRocManager::Instance();
    const int state = goose.CurGooseState();
    const GooseRocLocalData* data = goose.LocalData();
    // Timestamp is the moment the wait ends. The text and bar are written only when the remaining
    // time differs from the last one drawn, not on every frame.
    if (state == 3 && data && data->Timestamp > 0) {
        const std::int64_t remaining = data->Timestamp - TimeTools::GetTimeStamp();
        if (remaining != curDownTime) {
            if (text_DownTime) text_DownTime->SetText(TimeTools::GetTimeWithFreeFormat(remaining));
            const auto& waits = CommonData::Current().GooseRocRefreshTimeList;
            const int i = data->TodayTimeIndex;
            // The bar drains: its maximum is the full wait of today's current step and its value
            // the time left, so 150 left of 600 is a quarter. An index outside the list leaves the
            // bar as it was.
            if (slider_EggDown && i >= 0 && i < static_cast<int>(waits.size())) {
                slider_EggDown->SetMaxValue(static_cast<float>(waits[static_cast<std::size_t>(i)]));
                slider_EggDown->SetValue(static_cast<float>(remaining));
            }
            curDownTime = remaining;
        }
    }
    DrawState(state);
}

void UIBuild_GooseRoc::DrawState(int state) {
    if (state == curState) return;
    // An unknown state is logged and the last valid picture stays, with curState unchanged.
    if (state < 1 || state > 6) {
        Log::Error(fmt::format("鹅蛋错误状态{}", state), LogColor::red);
        return;
    }
    StopWalker();
    // Has to be set before drawing, because Play stores curState to recognise completions that
    // belong to an older state.
    curState = state;
    if (state == 3) {
        DrawWaiting();
    } else if (state == 6) {
        ExComParts::Show(slider_EggDown, false);
        ExComParts::Show(recTrans_LC_500021, true);
        ExComParts::Show(recTrans_EAni, false);
        ExComParts::Show(button_Dan, false);
    } else {
        DrawEgg();
    }
}

void UIBuild_GooseRoc::DrawEgg() {
    ExComParts::Show(slider_EggDown, false);
    ExComParts::Show(recTrans_LC_500021, false);
    ExComParts::Show(recTrans_EAni, true);
    const std::string skin = GooseRocManager::Instance().EggSkin();
    if (skeleton_Dan && skeleton_Dan->HasSkin(skin)) skeleton_Dan->SetSkin(skin);
    float x = WalkerX();
    // A walker outside the stretch from LeftX to NestX, such as one still entering from the right,
    // is put on the nest first.
    if (x > NestX || x < LeftX) SetWalkerX(x = NestX);
    const auto settle = [this] { SetWalkerX(LeftX); };
    // Exact comparison of floats works here because the stops are written as these same constants;
    // the settle callback does so when a walk ends.
    if (x == NestX) {
        ExComParts::Show(button_Dan, false);
        // The egg button stays hidden until this animation completes; then the walker leaves the
        // nest for LeftX.
        Play("shengdan", false, [this, settle] {
            Play("walk", true);
            ExComParts::Show(button_Dan, true);
            WalkTo(LeftX, walkTime, settle);
        });
    } else if (x == LeftX) {
        ExComParts::Show(button_Dan, true);
    } else {
        ExComParts::Show(button_Dan, true);
        Play("walk", true);
        // Scales the time by the distance left, so a resumed walk keeps its speed: with x - LeftX
        // at half of RightX, it takes half of walkTime.
        WalkTo(LeftX, walkTime * (x - LeftX) / RightX, settle);
    }
}

void UIBuild_GooseRoc::DrawWaiting() {
    ExComParts::Show(button_Dan, false);
    ExComParts::Show(slider_EggDown, true);
    ExComParts::Show(recTrans_LC_500021, false);
    ExComParts::Show(recTrans_EAni, true);
    float x = WalkerX();
    // After an egg the walker stands left of the nest, so it comes in again from RightX. A
    // position between the nest and RightX is an interrupted walk and is continued.
    if (x < NestX || x > RightX) SetWalkerX(x = RightX);
    if (x == NestX) {
        Play("fudan", true);
        return;
    }
    Play("walk", true);
    // Resumes in proportion to the position: from RightX it takes the full walkTime, from half of
    // RightX half of it.
    WalkTo(NestX, walkTime * x / RightX, [this] {
        SetWalkerX(NestX);
        Play("idletofudan", false, [this] { Play("fudan", true); });
    });
}

float UIBuild_GooseRoc::WalkerX() const { return recTrans_EAni ? recTrans_EAni->anchorPosition().x : 0; }

void UIBuild_GooseRoc::SetWalkerX(float x) {
    if (recTrans_EAni) recTrans_EAni->SetAnchorPosition({x, recTrans_EAni->anchorPosition().y});
}

// Expects no other walk to be running, since the handle is overwritten; DrawState stops the old
// one before drawing. Without the walker node nothing happens and the callback is not run.
void UIBuild_GooseRoc::WalkTo(float x, float seconds, std::function<void()> then) {
    if (!recTrans_EAni) return;
    walkTween = engine::Tweens::AnchorPos(recTrans_EAni.get(), {x, recTrans_EAni->anchorPosition().y}, seconds);
    if (then) walkTween->OnComplete(std::move(then));
}

// The next draw continues from wherever the walker stands, so no position is reset here.
void UIBuild_GooseRoc::StopWalker() {
    if (walkTween) walkTween->Kill();
    walkTween.reset();
}

void UIBuild_GooseRoc::Play(const std::string& name, bool loop, std::function<void()> then) {
    engine::TrackPlay* track = skeleton_E && skeleton_E->HasAnimation(name) ? skeleton_E->SetAnimation(0, name, loop) : nullptr;
    if (!then) return;
    // When the skeleton or the animation is missing, the next step runs at once, so the chain
    // still reaches its end and the egg button still appears.
    if (!track) {
        then();
        return;
    }
    // A completion that arrives after the state changed or the screen closed is dropped; otherwise
    // an old chain could start a walk or show the egg button in the wrong picture.
    const int state = curState;
    track->complete.Add([this, state, then](engine::TrackPlay&) {
        if (state == curState && IsShowing()) then();
    });
}

void UIBuild_GooseRoc::OnClickDan() {
    RefreshPanel();
    UIManager::Instance().Close(GooseRocScreens::Building);
    UIManager::Instance().ShowOrLog(GooseRocScreens::DanOpen, "UIBuild_GooseRoc");
}

void UIBuild_GooseRoc::OnClickReturn() {
    GooseRocScreens::OpenOrCloseBuildUI(false);
    UIManager::Instance().Close(GooseRocScreens::Building);
}
