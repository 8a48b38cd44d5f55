#pragma once
#include <vector>

#include "battle/skills/SkillCheckTP.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector3.h"

/// Whether a point or an axis-aligned box lies inside a skill's area: a circle, a sector
/// or a rectangle reaching forward from the skill's position. The battlefield is the x-y
/// plane; angles are in degrees.
class BattleSkillCheck {
public:
    /// A margin added to the circle and rectangle tolerances.
    static inline float PlayerWide = 0;

    /// The 3D distance is at most the radius.
    static bool CircleCheck(engine::Vector3 aSkillPostion, engine::Vector3 aTargetPosition, float aRadius);
    /// Strictly ahead, at most `forwardDistance` along the direction, within half of
    /// `rightDistance` across it.
    static bool RectCheck(engine::Vector3 aSkillPostion, engine::Vector3 aTargetPosition, engine::Vector3 aDirec,
                          float forwardDistance, float rightDistance);
    /// Within half of `angle` off the direction and at a distance in [min, max].
    static bool SectorCheck(engine::Vector3 aSkillPostion, engine::Vector3 aTargetPosition, engine::Vector3 aDirec,
                            float angle, float maxDistance, float minDistance);
    /// By shape: a circle takes [radius], a sector [angle, max, min], a rectangle
    /// [forward, width]; an unknown shape, or fewer values than the shape takes, is false.
    static bool Check(engine::Vector3 aSkillPosition, engine::Vector3 aAtackedPosition, engine::Vector3 aDirec,
                      SkillCheckTP aType, const std::vector<float>& aPram);

    /// Coarse: the box's centre is within `maxDistance` plus half its diagonal.
    static bool RectSectorCheck(const engine::Rect& rect, engine::Vector3 aSkillPostion, engine::Vector3 aDirec,
                                float angle, float maxDistance, float minDistance);
    /// A corner of the box passes `RectCheck`.
    static bool RectRectCheck(const engine::Rect& rect, engine::Vector3 aSkillPostion, engine::Vector3 aDirec,
                              float forwardDistance, float rightDistance);
    /// Where the line from the box's centre to the skill position leaves the box, that
    /// point passes `CircleCheck`; false when the skill position lies inside the box.
    static bool RectCircleCheck(const engine::Rect& rect, engine::Vector3 aSkillPostion, float aRadius);

    /// Whether segments ab and cd cross in the x-y plane, and where; touching, collinear
    /// and parallel segments do not cross.
    static bool SegmentsInterPoint(engine::Vector3 a, engine::Vector3 b, engine::Vector3 c, engine::Vector3 d,
                                   engine::Vector3& IntrPos);
    /// The 2D cross product a.x b.y - a.y b.x.
    static float Cross(engine::Vector3 a, engine::Vector3 b);
};
