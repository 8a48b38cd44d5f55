/*
 * Holds spare casts by skill id and spare bullets by launcher id between `Install` and
 * `Uninstall`. An object taken out stays with its user until `RemveSkill` or `RecoveryBullet`
 * brings it back and deactivates it. Lists are served from the front and filled at the back, and
 * what exceeds `maxSkill` or `maxBullet` is retired, to be revived when a new object of its kind
 * is made.
 */
#include "battle/skills/BattleSkillManager.h"

#include <algorithm>
#include <string>
#include <typeinfo>

#include "battle/characters/CharacterContrBase.h"
#include "battle/SGameManager.h"
#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "engine/core/NameFormat.h"
#include "engine/core/SceneObject.h"
#include "framework/Log.h"

namespace {

template <class Pool, class Key>
std::size_t CountOf(const Pool& pool, Key key) {
    // Uses `find` rather than `[]`, so asking about an unknown id adds no empty list and works on
    // a const pool.
    auto found = pool.find(key);
    return found == pool.end() ? 0 : found->second.size();
}

}  // namespace

namespace {

// What the pools let go is made again at the next casts: kept, it is revived instead of
// allocated anew. `apply` is `engine::KeepRetired` or `engine::FreeRetired`.
void ForEachCastKind(void (*apply)(const std::type_info&)) {
    // Launchers are listed although no pool here holds them: a spare launcher lives below its cast
    // and is retired along with it.
    for (const std::type_info* kind :
         {&typeid(BattleSkillControl), &typeid(BattleSkillLauncherControl), &typeid(BattleSkillBulletControl)})
        apply(*kind);
}

}  // namespace

void BattleSkillManager::Install() {
    isInite = true;
    ForEachCastKind(engine::KeepRetired);
    // When the scene has no such node, the stored root stays as it was.
    if (auto* o = engine::SceneObject::Find("@SkillRoot")) SkillRoot = o->transform();
    if (auto* o = engine::SceneObject::Find("@BuffRoot")) BuffRoot = o->transform();
}

void BattleSkillManager::Uninstall() {
    // Cleared first, so that a cast handed to `RemveSkill` from now on is destroyed and not added
    // to the map being walked below.
    isInite = false;
    for (auto& [id, list] : SkillControlPool)
        for (auto& cast : list)
            if (cast) cast->FromCharacterRecoveryDestroy();
    // Comes after the casts are recycled: bullets given back by that pass land in this pool and
    // are destroyed here too.
    for (auto& [id, list] : BulletControlPool)
        for (auto& bullet : list)
            if (bullet) engine::Destroy(bullet->gameObject());
    BulletControlPool.clear();
    for (auto& [id, list] : SkillControlPool)
        for (auto& cast : list)
            if (cast) engine::Destroy(cast->gameObject());
    SkillControlPool.clear();
    // Last, so that whatever was retired up to this point is freed as well.
    ForEachCastKind(engine::FreeRetired);
}

BattleSkillControl* BattleSkillManager::GetSkillControlFromPool(int configId) {
    if (auto found = SkillControlPool.find(configId); found != SkillControlPool.end() && !found->second.empty()) {
        engine::Ref<BattleSkillControl> spare = found->second.front();
        found->second.erase(found->second.begin());
        // A spare that has died meanwhile is dropped and a new cast is made; the others wait for
        // later calls.
        if (spare) return spare.get();
    }
    return engine::SceneObject::CreateWith<BattleSkillControl>("SkillContrl", false);
}

void BattleSkillManager::RemveSkill(int configId, BattleSkillControl* cast) {
    if (!cast) return;
    if (!isInite) {
        engine::Destroy(cast);
        return;
    }
    engine::SceneObject* object = cast->gameObject();
    if (!object || object->IsPendingDestroy()) return;
    object->SetActive(false);
    auto& list = SkillControlPool[configId];
    // Must precede the cap check, or a cast handed back twice to a full list would be retired
    // while still listed.
    if (std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == cast; })) return;
    if (static_cast<int>(list.size()) < maxSkill) {
        // A running cast hangs on its caster. Moving the spare under the pool's parent keeps it
        // from going away with that character.
        object->transform()->SetParent(SGameManager::Instance().ScenePoolParent());
        list.emplace_back(cast);
    } else {
        engine::Retire(object);
    }
}

BattleSkillBulletControl* BattleSkillManager::GetBullet(std::int64_t launcherId) {
    if (auto found = BulletControlPool.find(launcherId); found != BulletControlPool.end()) {
        auto& list = found->second;
        // Dead references are skipped until a live spare turns up or the list is empty. A spare
        // comes out still inactive; the launcher switches it on after placing it.
        while (!list.empty()) {
            engine::Ref<BattleSkillBulletControl> spare = list.front();
            list.erase(list.begin());
            if (spare) return spare.get();
        }
    }
    return engine::SceneObject::CreateWith<BattleSkillBulletControl>("SkillBullet");
}

void BattleSkillManager::RecoveryBullet(BattleSkillBulletControl* bullet, std::int64_t launcherId) {
    engine::SceneObject* object = bullet ? bullet->gameObject() : nullptr;
    if (!object || object->IsPendingDestroy()) return;
    object->SetActive(false);
    engine::SetNameFormatted(*object, "BulletPool{}", launcherId);
    auto& list = BulletControlPool[launcherId];
    // A second return leaves the list unchanged. It is logged, while `RemveSkill` passes over the
    // same case silently.
    if (std::any_of(list.begin(), list.end(), [&](const auto& r) { return r.get() == bullet; })) {
        Log::Error("重复回收", LogColor::red);
        return;
    }
    if (static_cast<int>(list.size()) >= maxBullet)
        engine::Retire(object);
    else
        list.emplace_back(bullet);
}

void BattleSkillManager::CreateSkill(CharacterContrBase* character) {
    // Before the game has started, or without a character, the request is dropped and not kept for
    // later.
    if (character && SGameManager::Instance().GameIsStart) character->CreateNorSkill(character->NorSkillID(), 0);
}

std::size_t BattleSkillManager::SpareCasts(int configId) const { return CountOf(SkillControlPool, configId); }

std::size_t BattleSkillManager::SpareBullets(std::int64_t launcherId) const {
    return CountOf(BulletControlPool, launcherId);
}

HD_SINGLETON_INSTANTIATE(BattleSkillManager);
