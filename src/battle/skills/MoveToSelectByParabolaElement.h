#pragma once
#include <memory>
#include <vector>

#include "battle/skills/BattleSkillActionBase.h"
#include "data/battledata/BattleDataKeyframe.h"
#include "data/battledata/BattleDataVector.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/math/KeyCurve.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

class MsgArgs;

namespace engine {
class Tween;
}

/// Flies the bullet along a tweened path through three points to the first living
/// selected character (ahead of one that walks), or to a fixed point, eased by a curve.
class MoveToSelectByParabolaElement
    : public BattleElementFields<MoveToSelectByParabolaElement, BattleSkillElementBase> {
public:
    static constexpr const char* KindName = "MoveToSelectByParabolaElement";

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        BattleSkillElementBase::Fields(self, io);
        io("FlyTime", self.FlyTime);
        io("TopPosRota", self.TopPosRota);
        io("IsRandom", self.IsRandom);
        io("Height", self.Height);
        io("Heighty", self.Heighty);
        io("FlyPathType", self.FlyPathType);
        io("FlyPathMode", self.FlyPathMode);
        io("OffestVector", self.OffestVector);
        io("IsCustomPos", self.IsCustomPos);
        io("TargetPos", self.TargetPos);
        io("IsAniEndNext", self.IsAniEndNext);
        io("CurPathFrames", self.CurPathFrames);
    }
    std::shared_ptr<BattleSkillActionInterface> GetAction() override;

    /// Authoring: copies the keys of `CuvePath` into `CurPathFrames`.
    void SetPathFrames();
    /// Builds `CuvePath` from `CurPathFrames` when there are keys and no curve yet.
    void SetCuvePath();

    /// The flight's speed in units per second, despite the name; also the bullet speed
    /// the aim-ahead assumes.
    float FlyTime = 10;
    /// Where along the straight line the middle point lies, as a fraction.
    float TopPosRota = 0.45f;
    /// Jitter the middle point and lift it into an arc; off keeps the line straight.
    bool IsRandom = true;
    /// Arc lift per unit of horizontal, and of vertical, distance.
    float Height = 0.2f;
    float Heighty = 0.2f;
    /// Path kind (0 straight, 1 Catmull-Rom, 2 cubic Bezier) and facing (0 none, 1 full
    /// 3D, 2 top-down, 3 side-on); others are a designer's error and take the defaults.
    int FlyPathType = 1;
    int FlyPathMode = 3;
    /// Added to the goal before the path is built.
    engine::Vector3 OffestVector{0, 0.1f, 0};
    /// Fly to `TargetPos` (x, y, z = 0) instead of a selected character.
    bool IsCustomPos = false;
    engine::Vector2 TargetPos;
    /// Pass on when the flight completes instead of at once.
    bool IsAniEndNext = false;
    /// The easing curve's keys as stored.
    std::vector<engine::Keyframe> CurPathFrames;
    /// The easing curve; null until built. Without keys the flight eases linearly.
    std::shared_ptr<engine::KeyCurve> CuvePath;
};

class MoveToSelectByParabolaSkillAction
    : public BattleSkillActionBase<MoveToSelectByParabolaSkillAction, MoveToSelectByParabolaElement> {
public:
    /// The three path points; made once, refilled by every flight.
    std::vector<engine::Vector3> m_MovePath = std::vector<engine::Vector3>(3);
    engine::Vector3 targetPos;
    std::shared_ptr<engine::Tween> curTween;

protected:
    void RealizationElement() override;
    void OnStop(bool IsToNext) override;

private:
    engine::Vector3 Goal(BattleSkillBulletControl& bullet) const;
    void Fly(BattleSkillBulletControl& bullet);
    void OnGameDeceleration(MsgArgs* args);
    void OnFlightEnd(const engine::Tween* flight);
};
