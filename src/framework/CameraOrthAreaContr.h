#pragma once
#include <functional>

#include "engine/core/Camera.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/input/GestureRecognizer.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"
#include "engine/physics/BoxCollider.h"

enum class CameraState { Nono = 0, Fingers = 1, FollowTarget = 2 };

/// The tuning of the area camera; scenes may set other values.
struct CameraParameter {
    bool IsCanScale = false;
    bool IsUseCamInitScale = true;
    float CamSizeInit = 6;
    float CamSizeMax = 10;
    float CamSizeMin = 6;
    float CameraScaleDampening = 0.4f;
    engine::Vector3 CamInitPos{0, 0, -20};
    bool IsProhibitX = false;
    bool IsProhibitY = false;
    float CameraDragDampIntentity = 0.8f;
    float CameraDragDampening = 0.5f;
    float CameraLogicTowardsSpeed = 0.1f;
    float CamFollowSpeed = 20;
    float CamFollowScaleSpeed = 4;
};

/// A 2D camera the player pans with one finger, flicks to glide and pinches to zoom,
/// always kept inside the area of the child box "CameraMoveArea"; code can also move
/// or zoom it smoothly and make it follow a target. What moves is this object; the
/// camera is among its children.
class CameraOrthAreaContr : public engine::Behaviour {
public:
    using Callback = std::function<void()>;

    CameraParameter m_curCameraParameter;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void StartContr();
    void StopContr();

    bool LerpTo(engine::Vector3 aPos, float aSpeed, float aMinDis, bool aNearBy, Callback aCallback);
    bool JumpTo(engine::Vector3 aPos, CameraState aState, bool aNearBy);
    bool LerpSize(float aSize, float aSpeed, float aMinDis, Callback aCallback);
    bool LerpSize(float aSize, Callback aCallback);
    bool SizeTo(float aSize, bool aNearBy);
    void SetCameraSize(float aSize);
    void StartLerp_pos(engine::Vector3 aPos, float aSpeed, float aMinDis);
    void StartLerp_orthsize(float aSize, float aSpeed, float aMinDis);
    void FollowTarget(engine::Transform* aTarget, bool aNearBy, float aSpeed = -1, float aMinDis = 0.01f);
    void FollowTargetEnd();
    void ChangeCameraState(CameraState aState);
    /// The rectangle the camera's centre may lie in at size `aSize`.
    engine::Rect CheckCameraCenterMoveRect(float aSize) const;

    engine::Camera* sCamera() const { return _camera.get(); }
    CameraState sCurState() const { return _state; }
    engine::Rect AreaRect() const { return mAreaRect; }
    engine::Rect CameraMoveAreaRect() const { return mCameraMoveAreaRect; }
    engine::Vector3 velocity() const { return _velocity; }

    /// The size step: 40 % of the way (with the defaults) to the clamped size.
    void SetCameraOrthographicSize(float aSize);
    /// The position kept inside the centre rectangle; `inside` tells whether it was.
    engine::Vector3 SimpleCameraPostion(engine::Vector3 aPos, bool& inside) const;
    /// The size limited so that the view stays inside the area.
    float PreperSimpleCameraSize(float aSize) const;
    /// The same, reporting whether the size came out unchanged.
    bool SimpleCameraSize(float& aSize) const;

private:
    void OnDrag(engine::GestureRecognizer& gesture);
    void OnTouchPhase(const engine::GestureTouch& touch);
    void OnPinch(engine::GestureRecognizer& gesture);
    /// Ends any position move and the glide's speed.
    void RestMove();
    void StopSizeMove();
    /// A touch or a gesture takes over: every move, size change and glide stops.
    void StopMoves();
    void EndGlide();
    /// One frame towards `aPos`; false once within `aMinDis`.
    bool LerpPosStep(engine::Vector3 aPos, float aSpeed, float aMinDis);
    engine::Vector3 Position() const;
    void SetPosition(engine::Vector3 p);
    float CurrentSize() const;
    float Aspect() const;
    engine::Rect CenterRect(float aSize) const;

    engine::Ref<engine::Camera> _camera;
    engine::Ref<engine::Transform> CameraContrTrans;
    engine::Ref<engine::BoxCollider> CameraMoveArea;
    engine::Vector3 _velocity;
    float sTmpDragDampIntentity = 0;
    float mCameraZ = -20;
    CameraState _state = CameraState::Fingers;
    engine::Rect mAreaRect;
    engine::Rect mCameraMoveAreaRect;

    bool sDuringLerp_pos = false;
    engine::Vector3 sDesPos;
    float sLerpSpeed_pos = 0.25f;
    float sMinLerpDis_pos = 0.01f;
    Callback sCallback;

    bool sDuringLerp_orthsize = false;
    float sDes_orthsize = 8;
    float sLerpSpeed_orthsize = 0.25f;
    float sMinLerpDis_orthsize = 0.01f;
    Callback callback_size;

    engine::Ref<engine::Transform> m_Target;
};
