/*
 * Waits for one finger slide at a time and hands its start and end in world coordinates to the
 * callbacks of whoever asked. `SlidingScreen` arms a slide; the input manager's touch events then
 * run through `OnTouchBegan`, `OnTouchMove` and `OnTouchEnd`, and the end disarms it again.
 * `isCanTouch` gates all three handlers, so touches that arrive while nothing is armed are
 * dropped. A ticket that grows with each arming lets a caller cancel its own slide without hitting
 * a later one.
 */
#include "battle/TouchScreenManager.h"

#include <optional>

#include "engine/anim/TweenAnimation.h"
#include "engine/core/Camera.h"
#include "engine/core/SceneObject.h"
#include "engine/core/SpriteRenderer.h"
#include "framework/BattleMsg.h"
#include "framework/CameraController.h"
#include "framework/InputControlManager.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"
#include "resources/RsLoadManager.h"

namespace {

// Null when there is no controller, which lets `ToWorld` fall back to its other camera.
engine::Camera* ControllerCamera() {
    CameraController* controller = CameraController::Instance();
    return controller ? controller->MainCamera() : nullptr;
}

/// The world point under a screen point, at the depth of the camera's plane z = 0; the
/// other camera stands in when the preferred one is missing, and without either there
/// is no point.
std::optional<engine::Vector3> ToWorld(engine::Camera* preferred, engine::Camera* other, engine::Vector2 screen) {
    engine::Camera* camera = preferred ? preferred : other;
    if (!camera) return std::nullopt;
    return camera->ScreenToWorldPoint({screen.x, screen.y, -camera->transform()->position().z});
}

}  // namespace

void TouchScreenManager::Install() {
    // Installed twice without a teardown, it still hears each touch once.
    Uninstall();
    InputControlManager* input = InputControlManager::Instance();
    input->TouchBeganCallback.Add(this, &TouchScreenManager::OnTouchBegan);
    input->TouchEndCallback.Add(this, &TouchScreenManager::OnTouchEnd);
    input->TouchMoveCallback.Add(this, &TouchScreenManager::OnTouchMove);
    // The marker survives from battle to battle, so it is loaded again only when none was found or
    // it has since been destroyed.
    if (!m_TouchSprite) {
        engine::SceneObject* marker = RsLoadManager::Instance().Get(MarkerPath);
        m_TouchSprite = marker ? marker->GetComponentInChildren<engine::SpriteRenderer>(true) : nullptr;
        if (m_TouchSprite) {
            engine::KeepAcrossScenes(marker);
            m_SpriteAni = marker->GetComponentInChildren<engine::TweenAnimation>(true);
            ShowMarker(false);
        } else {
            // Slides still work without it; only the marker is missing.
            Log::Error(std::string("TouchScreenManager: no slide marker sprite at ") + MarkerPath, LogColor::red);
            // An object without a sprite is of no use as a marker. `m_TouchSprite` stays null, so
            // the next install tries again.
            if (marker) engine::Destroy(marker);
        }
    }
    isCanTouch = false;
}

void TouchScreenManager::Uninstall() {
    InputControlManager* input = InputControlManager::Instance();
    input->TouchBeganCallback.Remove(this, &TouchScreenManager::OnTouchBegan);
    input->TouchEndCallback.Remove(this, &TouchScreenManager::OnTouchEnd);
    input->TouchMoveCallback.Remove(this, &TouchScreenManager::OnTouchMove);
}

int TouchScreenManager::SlidingScreen(SlideCallback aEndCallBack, bool aIsShowArrow, SlideCallback aMoveCallBack) {
    m_ScreenEndCall = std::move(aEndCallBack);
    m_IsShowArrow = aIsShowArrow;
    m_MoveCallBack = std::move(aMoveCallBack);
    isCanTouch = true;
    // Copied before the broadcast: a listener that arms another slide raises `ticket_`, and this
    // caller must still get its own number.
    const int ticket = ++ticket_;
    // Sent last, when the slide is fully armed, so a listener may already cancel or replace it.
    MsgManager::Instance().Broadcast(BattleMsg::WaitSlidingScreen);
    return ticket;
}

void TouchScreenManager::CancelSliding(int ticket) {
    // If slide 1 was replaced by slide 2, cancelling ticket 1 does nothing. A slide that has
    // already ended is caught by `isCanTouch`, since its ticket can still be the latest.
    if (ticket != ticket_ || !isCanTouch) return;
    Disarm();
}

void TouchScreenManager::Disarm() {
    m_ScreenEndCall = nullptr;
    m_MoveCallBack = nullptr;
    m_IsStartMove = false;
    // Reads the setting of the slide being disarmed; a slide without a marker never showed one.
    if (m_IsShowArrow) ShowMarker(false);
    isCanTouch = false;
}

void TouchScreenManager::OnTouchBegan(engine::Vector2 screenPos) {
    if (!isCanTouch) return;
    const auto world = ToWorld(engine::Camera::main(), ControllerCamera(), screenPos);
    // Without a camera the slide stays armed but not started, so a later touch can still begin it.
    if (!world) return;
    m_StartPos = m_EndPos = *world;
    m_IsStartMove = true;
    if (m_IsShowArrow) {
        MoveMarker(m_StartPos);
        ShowMarker(true);
        if (m_SpriteAni) m_SpriteAni->Restart();
    }
    if (m_MoveCallBack) m_MoveCallBack(m_StartPos, m_EndPos);
}

void TouchScreenManager::OnTouchMove(engine::Vector2 screenPos) {
    // Moves count once a touch has begun under the armed slide, and only while there is an end
    // callback to report to.
    if (!isCanTouch || !m_ScreenEndCall || !m_IsStartMove) return;
    const auto world = ToWorld(ControllerCamera(), engine::Camera::main(), screenPos);
    if (!world) return;
    m_EndPos = *world;
    if (m_IsShowArrow) MoveMarker(m_EndPos);
    if (m_MoveCallBack) m_MoveCallBack(m_StartPos, m_EndPos);
}

void TouchScreenManager::OnTouchEnd(engine::Vector2 screenPos) {
    if (!isCanTouch) return;
    // When no camera gives a point, the last known end position is reported instead.
    if (const auto world = ToWorld(ControllerCamera(), engine::Camera::main(), screenPos)) m_EndPos = *world;
    // The callback may arm the next slide: take this one's first.
    SlideCallback end = std::move(m_ScreenEndCall);
    // Must come before the call: disarming afterwards would wipe out the slide the callback has
    // just armed.
    Disarm();
    if (end) end(m_StartPos, m_EndPos);
}

void TouchScreenManager::ShowMarker(bool shown) {
    if (m_TouchSprite) m_TouchSprite->gameObject()->SetActive(shown);
}

void TouchScreenManager::MoveMarker(engine::Vector3 world) {
    if (m_TouchSprite) m_TouchSprite->transform()->SetPosition(world);
}

HD_SINGLETON_INSTANTIATE(TouchScreenManager);
