/*
 * Changes what is seen and heard around a character. The effect, object, sound and music elements
 * start their thing in RealizationElement, pass on at once and remember enough for Withdraw to
 * undo it later. The show and hide elements make a single change in Act. Objects come from
 * RsLoadManager and go back through Release, and a missing effect, template, slot or object is
 * reported through DesignerError.
 */
#include "battle/behaviours/ShowBehaviourElements.h"

#include <string>

#include "battle/BattleAudio.h"
#include "battle/level/BattlePaths.h"
#include "battle/widgets/ExComHurt.h"
#include "battle/widgets/ExComSceneHP.h"
#include "battle/behaviours/ParticleEndRelease.h"
#include "battle/SGameManager.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Quaternion.h"
#include "framework/Log.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

namespace {

void DesignerError(const std::string& text) { Log::Error(text, LogColor::red); }

/// Gives an instance back to the resource system unless it is already on its way out.
void Release(engine::SceneObject* o) {
    // Null is accepted, so a caller can hand over a reference's content unchecked.
    if (o && !o->IsPendingDestroy()) RsLoadManagerSystem::Destroy(o);
}

}  // namespace

void PlayVFXCharacterData::OnChangePath() { VfxPath = BattlePaths::WithoutTemplateExtension(VfxPath); }
void CreatePrefabCharacterData::OnChangePath() { Path = BattlePaths::WithoutTemplateExtension(Path); }
void PlayAudioCharacterData::OnChangePath() { AudioName = BattlePaths::WithoutSoundExtension(AudioName); }
void PlayBGAudioCharacterData::OnChangePath() { BGAudioName = BattlePaths::WithoutSoundExtension(BGAudioName); }

void PlayVFXCharacterAction::RealizationElement() {
    // Cleared first, so that an early return leaves no effect of an earlier use for Withdraw to
    // find.
    vfx = nullptr;
    CharacterActionControl* c = Character();
    if (!c) return;
    engine::SceneObject* o = data->VfxPath.empty() ? nullptr : RsLoadManager::Instance().Get(data->VfxPath);
    engine::ParticleSystem* particles = o ? o->GetComponent<engine::ParticleSystem>() : nullptr;
    if (!particles) {
        // An object without a particle system is given back here, as nothing would hold it after
        // the return.
        if (o) Release(o);
        DesignerError(PlayVFXCharacterData::NoVfxError + data->VfxPath);
        RealizationElementEnd();
        return;
    }
    vfx = particles;
    // The position is measured from this root even when the effect is then parented to the scene
    // pool.
    engine::Transform* root = c->VfxRoot ? c->VfxRoot.get() : c->transform();
    o->transform()->SetParent(data->IsFloor ? root : SGameManager::Instance().ScenePoolParent(), true);
    o->transform()->SetLocalScale({data->Scale, data->Scale, data->Scale});
    o->transform()->SetRotation(engine::Quaternion::Euler(data->OffsetAngle));
    engine::Vector3 at = root->position() + data->OffsetPos;
    // With HeightRota 0.5 and Height 3 the effect sits 1.5 above the root plus OffsetPos.
    at.y += data->HeightRota * c->Height;
    o->transform()->SetPosition(at);
    o->SetName(data->VfxPath);
    o->SetActive(true);
    // An object that already carries the component is armed again instead of getting a second one.
    // Arm returns the mark by which Live() later knows this use.
    auto* release = o->GetComponent<ParticleEndRelease>();
    if (!release) release = o->AddComponent<ParticleEndRelease>();
    use_ = release->Arm(particles);
    particles->Play();
    RealizationElementEnd();
}

// The effect counts as live only if the reference still resolves, its object is active and its
// release component still holds this use's mark. An object that has since been armed for another
// use fails the last check, so Withdraw leaves it alone.
engine::ParticleSystem* PlayVFXCharacterAction::Live() const {
    engine::ParticleSystem* p = vfx.get();
    if (!p || !p->gameObject()->IsActiveSelf()) return nullptr;
    const auto* release = p->gameObject()->GetComponent<ParticleEndRelease>();
    return release && release->Holds(use_) ? p : nullptr;
}

void PlayVFXCharacterAction::Withdraw() {
    engine::ParticleSystem* p = Live();
    vfx = nullptr;
    if (!p) return;
    // A looping effect does not end by itself, so it is given back at once.
    if (p->loop) {
        Release(p->gameObject());
        return;
    }
    // A one-shot finishes where it is, no longer following the character.
    if (data->IsFloor) p->transform()->SetParent(SGameManager::Instance().ScenePoolParent(), true);
}

void CreatePrefabCharacterAction::RealizationElement() {
    obj = nullptr;
    CharacterActionControl* c = Character();
    if (!c) return;
    engine::Transform* root = data->IsFloor ? c->transform() : SGameManager::Instance().SceneRoot();
    // An empty Parent means the root itself. A named one is searched below the root and may come
    // back null.
    engine::Transform* parent = data->Parent.empty() || !root ? root : root->Find(data->Parent);
    engine::SceneObject* o = nullptr;
    // Nothing is fetched when a named parent was not found, so the error branch has no object to
    // give back.
    if (data->Parent.empty() || parent) o = data->Path.empty() ? nullptr : RsLoadManager::Instance().Get(data->Path);
    if (!o) {
        DesignerError(CreatePrefabCharacterData::NoPrefabError + data->Path + " " + data->Parent);
        RealizationElementEnd();
        return;
    }
    std::string name = o->name();
    // Cuts the first "(Clone)", 7 characters long: "Box(Clone)" becomes "Box".
    if (const auto at = name.find("(Clone)"); at != std::string::npos) name.erase(at, 7);
    o->SetName(name);
    obj = o;
    // Below the character, Pos and Angle are relative to the parent; in the scene they are world
    // values. The scale is local in both cases.
    if (data->IsFloor) {
        o->transform()->SetParent(parent, false);
        o->transform()->SetLocalPosition(data->Pos);
        o->transform()->SetLocalRotation(engine::Quaternion::Euler(data->Angle));
    } else {
        o->transform()->SetParent(parent, true);
        o->transform()->SetPosition(data->Pos);
        o->transform()->SetRotation(engine::Quaternion::Euler(data->Angle));
    }
    o->transform()->SetLocalScale({data->Scale, data->Scale, data->Scale});
    RealizationElementEnd();
}

void CreatePrefabCharacterAction::Withdraw() {
    engine::SceneObject* o = obj.get();
    obj = nullptr;
    Release(o);
}

void PlayAudioCharacterAction::RealizationElement() {
    // The result tells Withdraw whether there is a sound to stop.
    playing_ = BattleAudio::PlaySE(data->AudioName, data->IsLoop, data->IsParallel, data->Volume);
    RealizationElementEnd();
}

void PlayAudioCharacterAction::Withdraw() {
    if (!playing_) return;
    playing_ = false;
    // A one-shot without IsEndStop is left to play out as long as GameIsStart holds.
    if (data->IsEndStop || data->IsLoop || !SGameManager::Instance().GameIsStart) BattleAudio::StopSE(data->AudioName);
}

void PlayBGAudioCharacterAction::RealizationElement() {
    playing_ = BattleAudio::PlayBGM(data->BGAudioName, true, data->Volume);
    RealizationElementEnd();
}

void PlayBGAudioCharacterAction::Withdraw() {
    // If this element's own track did not start, the current music is left as it is.
    if (!playing_) return;
    playing_ = false;
    BattleAudio::PlayBGM(SGameManager::Instance().BGMNmae(), true, 1);
}

void ShowHideAniSlotCharacterAction::Act(CharacterActionControl& c) {
    engine::SkeletonPlayer* sk = c.SkAni();
    // A missing skeleton and an unknown slot end in the same error.
    engine::Color* color = sk ? sk->SlotColor(data->SlotName) : nullptr;
    if (!color) {
        DesignerError(ShowHideAniSlotCharacterData::NoSlotError + data->SlotName);
        return;
    }
    // Only the alpha changes, so the slot keeps its tint.
    color->a = data->IsShow ? 1.0f : 0.0f;
}

void ShowHideHPUICharacterAction::Act(CharacterActionControl& c) {
    // The bar may already be gone; then there is nothing to do.
    if (auto bar = c.exComSceneHP.lock()) bar->SetShowActive(data->IsShow);
}

void ShowHideHurtUICharacterAction::Act(CharacterActionControl& c) {
    if (auto numbers = c.exComHurt.lock()) numbers->SetShowActive(data->IsShow);
}

void ShowHideObjCharacterAction::Act(CharacterActionControl& c) {
    obj = nullptr;
    engine::SceneObject* found = nullptr;
    // An empty path is not searched for and goes straight to the error.
    if (!data->Path.empty()) {
        if (data->IsUseWorldPath)
            found = engine::SceneObject::Find(data->Path);
        else if (engine::Transform* t = c.transform()->Find(data->Path))
            found = t->gameObject();
    }
    if (!found) {
        DesignerError(ShowHideObjCharacterData::NoObjError + data->Path);
        return;
    }
    obj = found;
    found->SetActive(data->IsShow);
}
