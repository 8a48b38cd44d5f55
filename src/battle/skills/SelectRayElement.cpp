/*
 * Casts three flat rays through the bullet and selects at most one character. RealizationElement
 * builds the rays in the order up, right, forward and hands them one by one to FirstHit, stopping
 * at the first that returns somebody. An earlier ray therefore wins even if a later one would meet
 * a nearer character.
 */
#include "battle/skills/SelectRayElement.h"

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/SelectGroups.h"
#include "engine/core/LayerMask.h"
#include "engine/core/SceneObject.h"
#include "engine/physics/BoxCollider.h"

namespace {

// Drops depth, since the cast is made on the x-y plane.
engine::Vector3 Flat(engine::Vector3 v) {
    return {v.x, v.y, 0};
}

}  // namespace

std::shared_ptr<BattleSkillActionInterface> SelectRayElement::GetAction() {
    return SelectRaySkillAction::GetAction(this);
}

void SelectRaySkillAction::RealizationElement() {
    BattleSkillBulletControl* bullet = Bullet();
    if (!bullet) return;
    const float length = data->RayLength;
    const engine::Transform* t = bullet->transform();
    const engine::Vector3 p = t->position();
    const std::array<engine::Vector3, 3> axes{Flat(t->up()), Flat(t->right()), Flat(t->forward())};
    // With RayLength 2, a bullet at x = 5 and a right axis of (1, 0), the ray starts at x = 6 and
    // runs back to x = 4.
    for (std::size_t i = 0; i < axes.size(); ++i) {
        // Starts half a length out and points back, so the ray covers the bullet's place.
        myray[i].origin = Flat(p) + axes[i] * (length / 2);
        myray[i].direction = -axes[i];
    }
    const CharacterContrBase* caster = bullet->FromCharacter.get();
    // A missing caster counts like one outside the player camp, so its rays look on the Player
    // layer.
    const char* layer = caster && caster->CampType == CampTP::Player ? "Enemy" : "Player";
    const int mask = engine::LayerMask::GetMask({layer});

    // Cleared before the casts, so a use that meets nobody leaves the selection empty.
    bullet->ResetSelectCharacter();
    for (const engine::Ray& ray : myray) {
        if (CharacterContrBase* c = FirstHit(ray, mask)) {
            bullet->AddSelect(c);
            break;
        }
    }
    RealizationElementEnd();
}

CharacterContrBase* SelectRaySkillAction::FirstHit(const engine::Ray& ray, int layerMask) {
    const int n = engine::Raycast2D::RaycastFlat({ray.origin.x, ray.origin.y}, {ray.direction.x, ray.direction.y},
                                                 raycastHits, data->RayLength, layerMask);
    // Only the first n places belong to this cast; those after them may hold hits of an earlier
    // ray.
    for (int i = 0; i < n; ++i) {
        const engine::BoxCollider* collider = raycastHits[static_cast<std::size_t>(i)].collider;
        engine::SceneObject* object = collider ? collider->gameObject() : nullptr;
        if (!object || object->IsPendingDestroy()) continue;
        CharacterContrBase* c = object->GetComponentInParent<CharacterContrBase>();
        if (c && SelectGroups::IsLiveTarget(*c)) return c;
    }
    return nullptr;
}
