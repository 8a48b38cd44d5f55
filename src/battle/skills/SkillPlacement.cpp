#include "battle/skills/SkillPlacement.h"

#include "battle/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"

namespace SkillPlacement {

CharacterContrBase* FirstSelected(const BattleSkillBulletControl& bullet,
                                  const std::function<bool(const CharacterContrBase&)>& extra) {
    for (const auto& ref : bullet.GetSelectCharacter()) {
        CharacterContrBase* c = ref.get();
        if (c && !c->isDead() && (!extra || extra(*c))) return c;
    }
    return nullptr;
}

engine::Transform* SkeletonChild(const CharacterContrBase* character, const std::string& path) {
    engine::SkeletonPlayer* sk = character ? character->SkAni() : nullptr;
    if (!sk || path.empty()) return nullptr;
    return sk->transform()->Find(path);
}

engine::Vector3 ToParentSpace(const engine::Transform& node, engine::Vector3 world) {
    const engine::Transform* parent = node.parent();
    return parent ? parent->InverseTransformPoint(world) : world;
}

bool GlideStep(engine::Transform& node, engine::Vector3 goal, engine::Vector3 direc, float speed, float dt) {
    const engine::Vector3 current = node.localPosition();
    const engine::Vector3 next = current + direc * speed * dt;
    if (engine::Vector3::Dot((goal - next).normalized(), (goal - current).normalized()) <= 0) {
        node.SetLocalPosition(goal);
        return true;
    }
    node.SetLocalPosition(next);
    return false;
}

}  // namespace SkillPlacement
