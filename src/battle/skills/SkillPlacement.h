#pragma once
#include <functional>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}
class BattleSkillBulletControl;
class CharacterContrBase;

/// Helpers of the elements that move the bullet or a part of the caster's figure.
namespace SkillPlacement {

/// The first entry of the bullet's selection that exists, is alive and passes `extra`.
CharacterContrBase* FirstSelected(const BattleSkillBulletControl& bullet,
                                  const std::function<bool(const CharacterContrBase&)>& extra = {});
/// The object at `path` below the character's skeleton object; null without skeleton or
/// when the path names nothing.
engine::Transform* SkeletonChild(const CharacterContrBase* character, const std::string& path);
/// A world point in the local space of `node`'s parent (the world itself without one).
engine::Vector3 ToParentSpace(const engine::Transform& node, engine::Vector3 world);
/// One frame of a straight glide of `node` toward `goal` in its parent's space: it steps
/// by `direc` x `speed` x `dt`, or lands on the goal when that step would reach or pass
/// it. True when it landed.
bool GlideStep(engine::Transform& node, engine::Vector3 goal, engine::Vector3 direc, float speed, float dt);

/// Where a random handle move aims when the caster has no target of its own.
struct RandomGoalRule {
    /// Aim at a storey drawn from `MinFloor` to `MaxFloor` (the house's count when 0 or below).
    bool UseFloor = false;
    int MinFloor = 1;
    int MaxFloor = 0;
    /// Added to a storey goal.
    engine::Vector3 OffPos;
    /// Bounds of a random goal otherwise.
    engine::Vector2 MinPos, MaxPos;
};
/// A random move of a handle of a character's skeleton, as both the skill and the
/// behaviour kinds read it.
struct RandomHandleMove : RandomGoalRule {
    std::string BoneName;
    bool IsSetTo = false;
    /// Units a second in the handle's parent space.
    float MoveSpeed = 10;
    bool IsEndNext = false;

    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        io("BoneName", self.BoneName);
        io("UseFloor", self.UseFloor);
        io("MinFloor", self.MinFloor);
        io("MaxFloor", self.MaxFloor);
        io("OffPos", self.OffPos);
        io("MinPos", self.MinPos);
        io("MaxPos", self.MaxPos);
        io("IsSetTo", self.IsSetTo);
        io("MoveSpeed", self.MoveSpeed);
        io("IsEndNext", self.IsEndNext);
    }
};
/// A random handle move under way: the handle, its goal in the handle's parent space and
/// the unit direction there, as the skill and the behaviour actions keep them.
struct RandomHandleGlide {
    engine::Ref<engine::Transform> targetPosTrans;
    engine::Vector3 targerPos;
    engine::Vector3 direc;

    enum class Start { Failed, Landed, Moving };
    /// Finds the handle `move.BoneName` of `caster` and aims it; `IsSetTo` puts it on the
    /// goal at once. Failed, with `noHandleError` and the name logged, without the handle,
    /// or with `noFloorError` and the storey, when the storey drawn has no anchor.
    Start Begin(const CharacterContrBase* caster, const RandomHandleMove& move, const char* noHandleError,
                const char* noFloorError);
    /// One frame of the move at `speed`; true once it is over (landed, or the handle gone).
    bool Step(float speed);
};

/// The goal of a random handle move in the handle's parent space: the caster's target
/// when it has one other than the house, else by `rule`. Empty when the storey drawn
/// has no anchor; `floorDrawn` gets the storey (0 when none was drawn).
std::optional<engine::Vector3> RandomGoal(const CharacterContrBase& caster, const engine::Transform& handle,
                                          const RandomGoalRule& rule, int* floorDrawn = nullptr);

}  // namespace SkillPlacement
