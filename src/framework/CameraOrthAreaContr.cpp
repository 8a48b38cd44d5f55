/*
 * Moves and zooms an orthographic camera inside a rectangular area. Gesture callbacks set a
 * position or size at once or leave a velocity behind, and LateUpdate then advances following,
 * timed moves, size changes and the glide, in that order. Positions pass through
 * SimpleCameraPostion and sizes through PreperSimpleCameraSize, which limit them against mAreaRect
 * and the camera's current place. StartContr must run before any of this is useful, since it
 * measures the area and registers the gestures. The state decides who drives: drags, pinches and
 * LerpTo work only under Fingers.
 */
#include "framework/CameraOrthAreaContr.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/input/PanGestureRecognizer.h"
#include "engine/input/ScaleGestureRecognizer.h"
#include "engine/math/FloatMath.h"
#include "framework/GestureManager.h"

using engine::FloatMath::Clamp;
using engine::Rect;
using engine::Vector2;
using engine::Vector3;

namespace {

using StateHandler = engine::GestureRecognizer::StateHandler;
using TouchHandler = engine::Delegate<void(const engine::GestureTouch&)>;

// The sign tells on which side of a the vector b lies; zero means they are parallel.
float Cross(Vector2 a, Vector2 b) { return a.x * b.y - a.y * b.x; }

/// Where segment a1-a2 crosses segment b1-b2: only when the ends of each lie strictly
/// on opposite sides of the other's line, so parallel segments never cross.
bool Crossing(Vector2 a1, Vector2 a2, Vector2 b1, Vector2 b2, Vector2& at) {
    // d1 and d2 place the ends of segment a relative to line b, and d3 and d4 the ends of b
    // relative to line a.
    const float d1 = Cross(b2 - b1, a1 - b1), d2 = Cross(b2 - b1, a2 - b1);
    const float d3 = Cross(a2 - a1, b1 - a1), d4 = Cross(a2 - a1, b2 - a1);
    // A product of zero means an end lies exactly on the other line, which counts as no crossing;
    // the negated form also rejects NaN.
    if (!(d1 * d2 < 0) || !(d3 * d4 < 0)) return false;
    // The side values grow linearly with distance from the line, so their ratio is the fraction of
    // the way along a. From (0, 0) to (20, 2) against the edge x = 8, y -4..4: d1 = 64, d2 = -96,
    // fraction 0.4, point (8, 0.8).
    at = a1 + (a2 - a1) * (d1 / (d1 - d2));
    return true;
}

}  // namespace

void CameraOrthAreaContr::Awake() {
    _camera = gameObject()->GetComponentInChildren<engine::Camera>(true);
    CameraContrTrans = transform();
    if (engine::Transform* area = transform()->Find("CameraMoveArea"))
        CameraMoveArea = area->gameObject()->GetComponent<engine::BoxCollider>();
    // StartContr registers handlers with the manager, so it is initialised here if it has no pan
    // recogniser yet.
    if (!GestureManager::Instance().PanGesture()) GestureManager::Instance().OnInit();
}

// The size the camera has at this moment replaces the configured CamSizeInit, which StartContr and
// FollowTarget later aim for. Start therefore has to run before StartContr for the scene's own
// size to count.
void CameraOrthAreaContr::Start() {
    if (m_curCameraParameter.IsUseCamInitScale && _camera) m_curCameraParameter.CamSizeInit = CurrentSize();
}

Vector3 CameraOrthAreaContr::Position() const { return CameraContrTrans ? CameraContrTrans->position() : Vector3{}; }

void CameraOrthAreaContr::SetPosition(Vector3 p) {
    if (CameraContrTrans) CameraContrTrans->SetPosition(p);
}

float CameraOrthAreaContr::CurrentSize() const { return _camera ? _camera->orthographicSize() : 0; }

// The fallback of 1 keeps the division by the aspect defined when there is no camera.
float CameraOrthAreaContr::Aspect() const { return _camera ? _camera->aspect() : 1; }

void CameraOrthAreaContr::StartContr() {
    const CameraParameter& p = m_curCameraParameter;
    mCameraZ = p.CamInitPos.z;
    GestureManager& gestures = GestureManager::Instance();
    gestures.RegistPanGesture_Update(StateHandler::Bind(this, &CameraOrthAreaContr::OnDrag));
    gestures.RegistPanGesturePhase_Update(TouchHandler::Bind(this, &CameraOrthAreaContr::OnTouchPhase));
    gestures.RegistScalceGesture_Update(StateHandler::Bind(this, &CameraOrthAreaContr::OnPinch));
    // The box is active only while it is measured. Without a box mAreaRect keeps its earlier
    // value.
    if (engine::BoxCollider* box = CameraMoveArea.get()) {
        engine::SceneObject* boxObject = box->gameObject();
        boxObject->SetActive(true);
        const Vector3 scale = boxObject->transform()->lossyScale();
        const Vector3 pos = boxObject->transform()->position();
        const Vector2 size{box->size().x * scale.x, box->size().y * scale.y};
        mAreaRect = Rect::FromCenter({pos.x + box->offset().x, pos.y + box->offset().y}, size);
        boxObject->SetActive(false);
    }
    // This comes after the measuring because setting a size derives the centre rectangle from
    // mAreaRect. Even an unchanged size goes through, so that the rectangle is refreshed.
    SetCameraOrthographicSize(p.IsCanScale ? p.CamSizeInit : CurrentSize());
    _state = CameraState::Fingers;
    gameObject()->SetActive(true);
}

// Names the same object and method pairs that StartContr registered. The Nono state also makes
// OnDrag, OnPinch and LerpTo turn away whatever still arrives.
void CameraOrthAreaContr::StopContr() {
    GestureManager& gestures = GestureManager::Instance();
    gestures.UnRegistPanGesture_Update(StateHandler::Bind(this, &CameraOrthAreaContr::OnDrag));
    gestures.UnRegistPanGesturePhase_Update(TouchHandler::Bind(this, &CameraOrthAreaContr::OnTouchPhase));
    gestures.UnRegistScalceGesture_Update(StateHandler::Bind(this, &CameraOrthAreaContr::OnPinch));
    _state = CameraState::Nono;
    gameObject()->SetActive(false);
}

// The view reaches aSize up and down and aSize times the aspect sideways from its centre, so the
// centre must stay that far from each border. A 40 x 20 area at size 6 and aspect 2 leaves 40 - 24
// = 16 by 20 - 12 = 8. A prohibited axis keeps the full extent, as positions on it are pinned to
// CamInitPos anyway.
Rect CameraOrthAreaContr::CenterRect(float aSize) const {
    const CameraParameter& p = m_curCameraParameter;
    const float w = p.IsProhibitX ? mAreaRect.width : mAreaRect.width - 2 * aSize * Aspect();
    const float h = p.IsProhibitY ? mAreaRect.height : mAreaRect.height - 2 * aSize;
    return Rect::FromCenter(mAreaRect.center(), {w, h});
}

Rect CameraOrthAreaContr::CheckCameraCenterMoveRect(float aSize) const {
    // The stored rectangle already belongs to the current size; other sizes are worked out without
    // touching the camera.
    return aSize == CurrentSize() ? mCameraMoveAreaRect : CenterRect(aSize);
}

// Size and centre rectangle have to change together, so size changes in this class go through
// here. No limit is applied; callers that need one must limit aSize first.
void CameraOrthAreaContr::SetCameraSize(float aSize) {
    if (!_camera) return;
    _camera->SetOrthographicSize(aSize);
    mCameraMoveAreaRect = CenterRect(aSize);
}

void CameraOrthAreaContr::SetCameraOrthographicSize(float aSize) {
    const CameraParameter& p = m_curCameraParameter;
    const float current = CurrentSize();
    // An unchanged size skips the clamp, so a camera outside the minimum and maximum is not pulled
    // in. Otherwise the target is clamped before the step: from 6 towards 12 with a maximum of 10
    // gives 6 + 0.4 x 4 = 7.6.
    if (aSize != current)
        aSize = engine::FloatMath::Lerp(current, Clamp(aSize, p.CamSizeMin, p.CamSizeMax), p.CameraScaleDampening);
    SetCameraSize(aSize);
}

// The result depends on where the camera is now, not just on aPos, because an outside target is
// cut where the straight path from the current position leaves the rectangle. The z of aPos is
// dropped in favour of mCameraZ.
Vector3 CameraOrthAreaContr::SimpleCameraPostion(Vector3 aPos, bool& inside) const {
    const CameraParameter& p = m_curCameraParameter;
    // Pinning comes before the inside test, so a target that is off only on a prohibited axis can
    // still count as inside.
    if (p.IsProhibitX) aPos.x = p.CamInitPos.x;
    if (p.IsProhibitY) aPos.y = p.CamInitPos.y;
    const Vector2 target{aPos.x, aPos.y};
    const Vector3 now = Position();
    const Vector2 from{now.x, now.y};
    const Rect& r = mCameraMoveAreaRect;
    inside = r.Contains(target);
    if (inside) return {target.x, target.y, mCameraZ};
    const Vector2 edges[4][2] = {{{r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}},
                                 {{r.xMin(), r.yMin()}, {r.xMax(), r.yMin()}},
                                 {{r.xMax(), r.yMin()}, {r.xMax(), r.yMax()}},
                                 {{r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}}};
    // A path starting inside crosses at most one edge. One starting outside may cross two, and
    // then the first in the order left, bottom, right, top wins.
    for (const auto& edge : edges) {
        Vector2 at;
        if (Crossing(from, target, edge[0], edge[1], at)) return {at.x, at.y, mCameraZ};
    }
    // Reached when the path starts on an edge, never meets the rectangle or runs exactly through a
    // corner. From (0, 0) to (-16, -8) with limits -8 and -4 no edge is strictly crossed, and the
    // clamp gives the corner (-8, -4).
    return {Clamp(target.x, r.xMin(), r.xMax()), Clamp(target.y, r.yMin(), r.yMax()), mCameraZ};
}

float CameraOrthAreaContr::PreperSimpleCameraSize(float aSize) const {
    const CameraParameter& p = m_curCameraParameter;
    const float current = CurrentSize();
    // Zooming in shrinks the view, so only the minimum can stop it; the area matters just for
    // zooming out.
    if (aSize < current) return std::max(aSize, p.CamSizeMin);
    if (aSize == current) return aSize;
    Vector3 pos = Position();
    if (p.IsProhibitX) pos.x = p.CamInitPos.x;
    if (p.IsProhibitY) pos.y = p.CamInitPos.y;
    const Rect& a = mAreaRect;
    const float aspect = Aspect();
    // The nearest border on each axis bounds the half view. At (-8, 0) in a 40 x 20 area with
    // aspect 2, dx = 12 allows size 6 and dy = 10 allows 10, so the limit is 6.
    const float dx = std::min(pos.x - a.xMin(), a.xMax() - pos.x);
    const float dy = std::min(pos.y - a.yMin(), a.yMax() - pos.y);
    float limit = std::min(dx / aspect, std::min(p.CamSizeMax, dy));
    const float v = Clamp(aSize, p.CamSizeMin, limit);
    if (a.width - 2 * v * aspect < 0) limit = a.width / aspect;
    if (a.height - 2 * v < 0) limit = a.height;
    return Clamp(v, p.CamSizeMin, limit);
}

// aSize is overwritten with the limited value even when the result is false; SizeTo relies on
// that. The exact comparison works because a size within the limits comes back untouched.
bool CameraOrthAreaContr::SimpleCameraSize(float& aSize) const {
    const float limited = PreperSimpleCameraSize(aSize);
    const bool unchanged = limited == aSize;
    aSize = limited;
    return unchanged;
}

// Also resets speed and stop distance, so a caller starting a new move must set its own values
// afterwards. The glide factor stays, but with no velocity the next LateUpdate ends the glide.
void CameraOrthAreaContr::RestMove() {
    sDuringLerp_pos = false;
    sLerpSpeed_pos = m_curCameraParameter.CameraLogicTowardsSpeed;
    sMinLerpDis_pos = 0.01f;
    _velocity = Vector3{};
}

void CameraOrthAreaContr::StopSizeMove() { sDuringLerp_orthsize = false; }

void CameraOrthAreaContr::StopMoves() {
    RestMove();
    StopSizeMove();
}

// LateUpdate glides only while the factor is above zero, so clearing it switches the glide off.
void CameraOrthAreaContr::EndGlide() {
    _velocity = Vector3{};
    sTmpDragDampIntentity = 0;
}

void CameraOrthAreaContr::OnDrag(engine::GestureRecognizer& g) {
    if (_state != CameraState::Fingers || !_camera) return;
    switch (g.State()) {
        case engine::GestureRecognizerState::Began:
            StopMoves();
            break;
        case engine::GestureRecognizerState::Executing: {
            // Subtracting two converted screen points cancels the camera's own position and leaves
            // the finger's travel in world units. Origin minus moved reverses it, so the scene
            // follows the finger. At 24 units across 1000 pixels, 100 pixels are 2.4 units, and a
            // dampening of 0.5 moves the camera 1.2.
            const Vector3 origin = _camera->ScreenToWorldPoint({0, 0, mCameraZ});
            const Vector3 moved = _camera->ScreenToWorldPoint({g.DeltaX, g.DeltaY, mCameraZ});
            bool inside = false;
            SetPosition(SimpleCameraPostion(Position() + (origin - moved) * m_curCameraParameter.CameraDragDampening, inside));
            break;
        }
        case engine::GestureRecognizerState::Ended: {
            const float worldHeight = 2 * CurrentSize();
            const float worldWidth = worldHeight * Aspect();
            const float pw = static_cast<float>(_camera->pixelWidth()), ph = static_cast<float>(_camera->pixelHeight());
            // Converts pixels per second to world units per second, reversed like the drag: 500
            // pixels per second on a 1000 pixel wide view of 24 units gives -12. A zero pixel size
            // yields no speed instead of a division by zero.
            _velocity = {pw > 0 ? -g.VelocityX * worldWidth / pw : 0, ph > 0 ? -g.VelocityY * worldHeight / ph : 0, 0};
            // A factor above zero hands the movement over to LateUpdate.
            sTmpDragDampIntentity = m_curCameraParameter.CameraDragDampIntentity;
            break;
        }
        default:
            break;
    }
}

void CameraOrthAreaContr::OnTouchPhase(const engine::GestureTouch& touch) {
    // A touch that never turns into a drag does not reach OnDrag's Began, so a gliding camera is
    // caught here.
    if (touch.phase == engine::GestureTouchPhase::Began) StopMoves();
}

void CameraOrthAreaContr::OnPinch(engine::GestureRecognizer& g) {
    if (!m_curCameraParameter.IsCanScale || _state != CameraState::Fingers) return;
    switch (g.State()) {
        case engine::GestureRecognizerState::Began:
            StopMoves();
            break;
        case engine::GestureRecognizerState::Executing: {
            const float m = static_cast<engine::ScaleGestureRecognizer&>(g).ScaleMultiplier;
            // Tiny changes of finger distance are ignored so that resting fingers do not make the
            // size creep.
            if (m >= 0.999f && m <= 1.001f) return;
            // Spreading the fingers gives m above 1 and must shrink the view, hence 2 - m. At size
            // 8, m = 0.9 wants 8.8, and one step with dampening 0.4 gives 8.32 if the area has
            // room.
            SetCameraOrthographicSize(PreperSimpleCameraSize((2 - m) * CurrentSize()));
            break;
        }
        case engine::GestureRecognizerState::Ended:
            g.Reset();
            break;
        default:
            break;
    }
}

// aSpeed is a rate, not units per second: each call covers deltaTime x aSpeed of the remaining
// way. The fraction is capped at 1, so speed 100 at 0.1 s lands on the target instead of passing
// it.
bool CameraOrthAreaContr::LerpPosStep(Vector3 aPos, float aSpeed, float aMinDis) {
    const Vector3 now = Position();
    if (Vector3::Distance(now, aPos) <= aMinDis) return false;
    const Vector3 next = Vector3::Lerp(now, aPos, engine::FloatMath::Clamp01(engine::Time::deltaTime() * aSpeed));
    SetPosition(next);
    return Vector3::Distance(next, aPos) > aMinDis;
}

void CameraOrthAreaContr::LateUpdate() {
    if (_state == CameraState::FollowTarget && m_Target) {
        bool inside = false;
        // The target's position is read and limited anew each frame, so a moving target is
        // tracked.
        LerpPosStep(SimpleCameraPostion(m_Target->position(), inside), sLerpSpeed_pos, sMinLerpDis_pos);
    }
    if (sDuringLerp_pos && !LerpPosStep(sDesPos, sLerpSpeed_pos, sMinLerpDis_pos)) {
        sDuringLerp_pos = false;
        // The callback is taken out of the member before it is called, so it may start another
        // move with its own callback without that one being wiped.
        if (Callback done = std::exchange(sCallback, nullptr)) done();
    }
    if (sDuringLerp_orthsize) {
        const float current = CurrentSize();
        SetCameraSize(engine::FloatMath::Lerp(current, sDes_orthsize, sLerpSpeed_orthsize * engine::Time::deltaTime()));
        if (std::fabs(CurrentSize() - sDes_orthsize) <= sMinLerpDis_orthsize) {
            sDuringLerp_orthsize = false;
            if (Callback done = std::exchange(callback_size, nullptr)) done();
        }
    }
    if (sTmpDragDampIntentity > 0) {
        const Vector3 now = Position();
        // A size change can shrink the rectangle under a gliding camera. Ending the glide zeroes
        // the speed, so the branch below brings the camera back to the edge.
        if (!mCameraMoveAreaRect.Contains({now.x, now.y})) EndGlide();
        bool inside = false;
        if (Vector2{_velocity.x, _velocity.y}.magnitude() <= 0.01f) {
            SetPosition(SimpleCameraPostion(now, inside));
            EndGlide();
            return;
        }
        // The factor scales the step as well as the speed: 10 units per second over 0.1 s at 0.8
        // moves 0.8 units and leaves a speed of 8.
        const Vector3 next = SimpleCameraPostion(now + _velocity * engine::Time::deltaTime() * sTmpDragDampIntentity, inside);
        const float damping = sTmpDragDampIntentity;
        // Meeting the edge ends the glide, yet the shortened step is still applied so that the
        // camera comes to rest on the edge.
        if (!inside) EndGlide();
        SetPosition({next.x, next.y, mCameraZ});
        _velocity = _velocity * damping;
    }
}

// Asking for the current state resets nothing. A real change clears m_Target, so FollowTarget must
// store its target after this call.
void CameraOrthAreaContr::ChangeCameraState(CameraState aState) {
    if (aState == _state) return;
    RestMove();
    m_Target = nullptr;
    StopSizeMove();
    _state = aState;
}

// Takes the position as given, with no limit and no state check; LerpTo and FollowTarget limit it
// beforehand.
void CameraOrthAreaContr::StartLerp_pos(Vector3 aPos, float aSpeed, float aMinDis) {
    sDesPos = aPos;
    sLerpSpeed_pos = aSpeed;
    sMinLerpDis_pos = aMinDis;
    sDuringLerp_pos = true;
}

void CameraOrthAreaContr::StartLerp_orthsize(float aSize, float aSpeed, float aMinDis) {
    // The limit is measured from the camera's position at this moment, not from where a move will
    // end.
    sDes_orthsize = PreperSimpleCameraSize(aSize);
    sLerpSpeed_orthsize = aSpeed;
    sMinLerpDis_orthsize = aMinDis;
    sDuringLerp_orthsize = true;
}

bool CameraOrthAreaContr::LerpTo(Vector3 aPos, float aSpeed, float aMinDis, bool aNearBy, Callback aCallback) {
    if (_state != CameraState::Fingers) return false;
    bool inside = false;
    const Vector3 target = SimpleCameraPostion(aPos, inside);
    // Refusal comes before anything is altered, so a move in progress and its callback carry on.
    if (!inside && !aNearBy) return false;
    RestMove();
    sCallback = std::move(aCallback);
    StartLerp_pos(target, aSpeed, aMinDis);
    return true;
}

bool CameraOrthAreaContr::JumpTo(Vector3 aPos, CameraState aState, bool aNearBy) {
    // The state changes first and stays changed even when the position is then refused.
    ChangeCameraState(aState);
    bool inside = false;
    const Vector3 target = SimpleCameraPostion(aPos, inside);
    if (!inside && !aNearBy) return false;
    SetPosition(target);
    return true;
}

bool CameraOrthAreaContr::LerpSize(float aSize, float aSpeed, float aMinDis, Callback aCallback) {
    // Only a size that needs no limiting is accepted; a refusal leaves the running size change
    // alone.
    if (!SimpleCameraSize(aSize)) return false;
    callback_size = std::move(aCallback);
    sDes_orthsize = aSize;
    sLerpSpeed_orthsize = aSpeed;
    sMinLerpDis_orthsize = aMinDis;
    sDuringLerp_orthsize = true;
    return true;
}

bool CameraOrthAreaContr::LerpSize(float aSize, Callback aCallback) {
    // Here the dampening acts as a rate over time: 0.4 at 0.1 s per frame covers 4 % of the
    // remaining difference.
    return LerpSize(aSize, m_curCameraParameter.CameraScaleDampening, 0.01f, std::move(aCallback));
}

bool CameraOrthAreaContr::SizeTo(float aSize, bool aNearBy) {
    // With aNearBy set, the limited size written back into aSize is used instead of refusing.
    if (!SimpleCameraSize(aSize) && !aNearBy) return false;
    SetCameraSize(aSize);
    return true;
}

void CameraOrthAreaContr::FollowTarget(engine::Transform* aTarget, bool /*aNearBy*/, float aSpeed, float aMinDis) {
    if (!aTarget) return;
    ChangeCameraState(CameraState::FollowTarget);
    m_Target = aTarget;
    const CameraParameter& p = m_curCameraParameter;
    // -1 is the default argument and selects the configured follow speed.
    const float speed = aSpeed == -1 ? p.CamFollowSpeed : aSpeed;
    bool inside = false;
    StartLerp_pos(SimpleCameraPostion(aTarget->position(), inside), speed, aMinDis);
    if (p.IsCanScale) StartLerp_orthsize(p.CamSizeInit, p.CamFollowScaleSpeed, 0.01f);
}

// Leaving the follow state drops the target and stops the moves started for it.
void CameraOrthAreaContr::FollowTargetEnd() { ChangeCameraState(CameraState::Fingers); }
