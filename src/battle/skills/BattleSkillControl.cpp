/*
 * Runs one cast of a skill: it attaches itself to the caster, starts the top launcher, adds
 * further launchers on request and takes everything apart at the end. A cast goes through
 * `IniteData`, then `StartLuancher`, and ends by way of `FormRemoveSkill`, which is called when
 * the last launcher leaves, the caster dies or the start is refused. The actual teardown is
 * `FromCharacterRecoveryDestroy`. `LauncherList` holds the launchers at work and
 * `LauncherControlPool` at most one idle spare per launcher data, so a reused cast need not build
 * new ones.
 */
#include "battle/skills/BattleSkillControl.h"

#include <algorithm>
#include <string>
#include <utility>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "config/Configs.h"
#include "config/SkillBaseConfig.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScratchList.h"
#include "framework/Formula.h"
#include "framework/Log.h"

void BattleSkillControl::IniteData(std::shared_ptr<BattleSkillData> data, int configId, int level) {
    // Only the working list is emptied; the spares in `LauncherControlPool` stay for the coming
    // cast.
    LauncherList.clear();
    SkillData = std::move(data);
    SkillConfigID = configId;
    SkillLevel = level;
    SkillConfig = Formula::GetConfig(Configs::SkillBaseConfigDict(), configId);
    // Must be cleared before `StartLuancher`, which refuses a destroyed cast, as does
    // `TakeLauncher`.
    isDestroy = false;
}

void BattleSkillControl::StartLuancher(CharacterContrBase* caster) {
    // A refused start still asks to be removed, so the cast does not linger with its owner.
    if (!caster || caster->isDead() || isDestroy || !SkillData) {
        RecoveryDestroy();
        return;
    }
    gameObject()->SetActive(true);
    FromCharacter = caster;
    CampType = caster->CampType;
    engine::Transform* t = transform();
    t->SetParent(caster->SkillStartTrans());
    t->SetLocalPosition(engine::Vector3::zero());
    t->SetLocalRotation(engine::Quaternion::identity());
    t->SetLocalScale(engine::Vector3::one());
    gameObject()->SetName("SkillContrl" + std::to_string(caster->ID));
    // Registered only when the data ties the skill to its caster's life; the teardown removes it
    // without asking whether it was added.
    if (SkillData->IsDestroyFloorFromDie) caster->DieCallBack.Add(this, &BattleSkillControl::OnCasterDie);

    BattleSkillLauncherControl* launcher = TakeLauncher(&SkillData->LauncherData);
    if (!launcher) return;
    SkillLauncherControlRoot = launcher;
    launcher->IniteData(this, &SkillData->LauncherData, static_cast<int>(LauncherList.size()), true);
    // Listed before it starts: a launcher that finishes within `StartLauncher` is then found by
    // `RemoveSkillLauncherControl` and can end the cast.
    LauncherList.emplace_back(launcher);
    engine::Transform* lt = launcher->transform();
    lt->SetParent(t, false);
    lt->SetLocalPosition(engine::Vector3::zero());
    lt->SetLocalRotation(engine::Quaternion::identity());
    lt->SetLocalScale(engine::Vector3::one());
    launcher->gameObject()->SetActive(true);
    launcher->StartLauncher();
}

BattleSkillLauncherControl* BattleSkillControl::CreateOtherLuancher(BattleSkillLauncherData* data,
                                                                    engine::Vector3 worldPos) {
    BattleSkillLauncherControl* launcher = TakeLauncher(data);
    if (!launcher) return nullptr;
    engine::Transform* lt = launcher->transform();
    lt->SetParent(transform(), false);
    // Set after parenting, so the launcher stands at the given world position wherever the cast
    // itself is.
    lt->SetPosition(worldPos);
    lt->SetLocalScale(engine::Vector3::one());
    lt->SetLocalRotation(engine::Quaternion::identity());
    launcher->gameObject()->SetActive(true);
    // The index is the list's size before the launcher joins it, so with two at work the new one
    // gets 2.
    launcher->IniteData(this, data, static_cast<int>(LauncherList.size()), false);
    LauncherList.emplace_back(launcher);
    launcher->StartLauncher();
    return launcher;
}

BattleSkillLauncherControl* BattleSkillControl::TakeLauncher(BattleSkillLauncherData* data) {
    if (isDestroy || !data) return nullptr;
    // Spares are looked up by the address of the launcher data, not by its content.
    auto found = LauncherControlPool.find(data);
    // Each cast brings a skill copy of its own: its top launcher takes the spare of an
    // earlier copy's, which would otherwise stay unused.
    if ((found == LauncherControlPool.end() || !found->second) && SkillData && data == &SkillData->LauncherData)
        found = std::find_if(LauncherControlPool.begin(), LauncherControlPool.end(),
                             [](const auto& entry) { return entry.second && entry.second->IsTopLauncher; });
    if (found != LauncherControlPool.end() && found->second) {
        // The raw pointer is taken before the entry is emptied, as the entry will no longer lead
        // to it.
        BattleSkillLauncherControl* spare = found->second.get();
        // The entry stays for the next spare: keeping one then allocates nothing.
        found->second = nullptr;
        return spare;
    }
    // Parenting an inactive object wakes nothing, so it may follow the component.
    auto* launcher = engine::SceneObject::CreateWith<BattleSkillLauncherControl>("SkillLauncher", false);
    launcher->transform()->SetParent(transform(), false);
    return launcher;
}

void BattleSkillControl::KeepSpare(BattleSkillLauncherControl* launcher) {
    // Recycling comes first and the pool key is read after it, so a launcher's `RecoveryDestroy`
    // has to leave `SkillLauncherData` in place.
    launcher->RecoveryDestroy();
    const BattleSkillLauncherData* data = launcher->SkillLauncherData;
    // Four outcomes: no entry for this data, so a vacant one is rekeyed or a new one added; an
    // entry without a spare, which is filled; an entry holding another launcher, so this one is
    // retired; or this launcher already kept, where nothing is left to do.
    auto found = LauncherControlPool.find(data);
    if (found == LauncherControlPool.end()) {
        launcher->gameObject()->SetActive(false);
        auto empty = std::find_if(LauncherControlPool.begin(), LauncherControlPool.end(),
                                  [](const auto& entry) { return !entry.second; });
        if (empty == LauncherControlPool.end()) {
            LauncherControlPool.emplace(data, launcher);
        } else {
            // Keys in a map are const; taking the node out is what allows the key to change, and
            // it reuses the node's memory. The insert cannot collide, since the lookup above found
            // no entry for `data`.
            auto entry = LauncherControlPool.extract(empty);
            entry.key() = data;
            entry.mapped() = launcher;
            LauncherControlPool.insert(std::move(entry));
        }
    } else if (!found->second) {
        launcher->gameObject()->SetActive(false);
        found->second = launcher;
    } else if (found->second.get() != launcher) {
        // One spare per launcher data; a cast that makes many would otherwise keep them all.
        engine::Retire(launcher->gameObject());
    }
    if (SkillLauncherControlRoot.get() == launcher) SkillLauncherControlRoot = nullptr;
}

void BattleSkillControl::RemoveSkillLauncherControl(BattleSkillLauncherControl* launcher) {
    if (!launcher) return;
    auto found = std::find_if(LauncherList.begin(), LauncherList.end(),
                              [&](const auto& r) { return r.get() == launcher; });
    // Remembered because the erase invalidates `found`. A launcher that is not listed, such as one
    // handed in twice, is recycled but does not end the cast a second time.
    const bool listed = found != LauncherList.end();
    if (listed) LauncherList.erase(found);
    KeepSpare(launcher);
    // Comes last because the callback may take this cast apart.
    if (listed && LauncherList.empty() && FormRemoveSkill) FormRemoveSkill(this);
}

void BattleSkillControl::OnCasterDie(CharacterContrBase* caster) {
    (void)caster;
    if (FormRemoveSkill) FormRemoveSkill(this);
}

void BattleSkillControl::RecoveryDestroy() {
    // Only asks for removal; the state is taken down in `FromCharacterRecoveryDestroy`.
    if (FormRemoveSkill) FormRemoveSkill(this);
}

void BattleSkillControl::FromCharacterRecoveryDestroy() {
    if (isDestroy) return;
    // Set before any callback, so a nested call returns at once, no new launcher can be taken, and
    // the `SetActive(false)` below does not make `OnDisable` report an error.
    isDestroy = true;
    // The member is emptied before the call, so the callback runs once even if it leads back here.
    if (DestroyAcion) std::exchange(DestroyAcion, nullptr)(this);
    // Has to happen while `FromCharacter` is still set; after the reset below the caster could no
    // longer be reached.
    if (CharacterContrBase* caster = FromCharacter.get()) caster->DieCallBack.Remove(this, &BattleSkillControl::OnCasterDie);
    // Cleared before the launchers are recycled, so none of them can request the removal again.
    FormRemoveSkill = nullptr;
    engine::TweenManager::Kill(this);
    engine::TweenManager::Kill(transform());
    // Swapped out, so that the pooled cast keeps the list's room.
    engine::ScratchList<engine::Ref<BattleSkillLauncherControl>> launchers;
    launchers->swap(LauncherList);
    // Walks the swapped-out list, so a launcher that reports back while being recycled finds
    // `LauncherList` empty and does not disturb the loop.
    for (const auto& launcher : *launchers)
        if (BattleSkillLauncherControl* l = launcher.get()) KeepSpare(l);
    // Copied because the member is reset before the manager is told which skill has gone.
    const int configId = SkillConfigID;
    FromCharacter = nullptr;
    SkillConfigID = -1;
    SkillLevel = -1;
    if (engine::SceneObject* object = gameObject(); object && !object->IsPendingDestroy()) object->SetActive(false);
    if (SkillData) BattleSkillData::Recovery(std::exchange(SkillData, nullptr));
    BattleSkillManager::Instance().RemveSkill(configId, this);
}

// Returns the object to the state of a new one, including the camp and the callbacks. Unlike the
// teardown it also drops `SkillConfig` and the spare launchers.
void BattleSkillControl::Renew() {
    SkillConfigID = -1;
    SkillLevel = -1;
    SkillConfig = nullptr;
    SkillData = nullptr;
    FromCharacter = nullptr;
    SkillLauncherControlRoot = nullptr;
    LauncherList.clear();
    CampType = CampTP::Player;
    DestroyAcion = nullptr;
    FormRemoveSkill = nullptr;
    isDestroy = false;
    // Entries without a spare read as absent: `TakeLauncher` and `KeepSpare` reuse them.
    for (auto& [data, spare] : LauncherControlPool) spare = nullptr;
}

void BattleSkillControl::OnDisable() {
    // Reached when the object is switched off without passing through the teardown, which sets
    // `isDestroy` first.
    if (!isDestroy) Log::Error("非正常回收" + std::to_string(SkillConfigID), LogColor::red);
}
