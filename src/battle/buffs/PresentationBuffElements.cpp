/*
 * Hangs an effect on the host and plays an animation on it, and takes back at the end what is
 * still held. `Apply` keeps references to the effect, which `Undo` empties before it decides
 * whether the effect goes back. For an animation, `PlayEnd` and `OnRecovery` share `isEnd`, so
 * whichever comes first releases walk and idle and the other does nothing.
 */
#include "battle/buffs/PresentationBuffElements.h"

#include "engine/math/Quaternion.h"
#include "resources/RsLoadManager.h"
#include "resources/RsLoadManagerSystem.h"

void CreateVfxOfHangBuffAction::Apply(CharacterContrBase& h) {
    engine::SceneObject* go = RsLoadManager::Instance().Get(data->VfxPath);
    vfxObject = go;
    vfx = go ? go->GetComponentInChildren<engine::ParticleSystem>(true) : nullptr;
    if (!go) return;
    engine::Transform* root = h.VfxRoot ? h.VfxRoot.get() : h.transform();
    engine::Transform* t = go->transform();
    t->SetParent(root, false);
    t->SetLocalScale({data->Scale, data->Scale, data->Scale});
    t->SetLocalRotation(engine::Quaternion::Euler(data->OffsetAngle));
    const engine::Vector3 offset = data->OffsetPos;
    // Set as a world position, so the root's rotation and scale do not bend the offset. A height
    // of 2 with `HeightRota` 0.5 and offset y 0.1 puts it 1.1 above the root.
    t->SetPosition(root->position() + engine::Vector3{offset.x, data->HeightRota * h.Height + offset.y, offset.z});
    go->SetName(data->VfxPath);
    go->SetActive(true);
    if (engine::ParticleSystem* p = vfx.get()) p->Play();
}

void CreateVfxOfHangBuffAction::Undo(CharacterContrBase&) {
    engine::SceneObject* go = std::exchange(vfxObject, {}).get();
    engine::ParticleSystem* p = std::exchange(vfx, {}).get();
    // The engine's effects have no stop action: a one-off that has finished goes back here.
    if (go && (!p || p->loop || !p->isPlaying())) RsLoadManagerSystem::Destroy(go);
}

void PlayAniOfHangBuffAction::RealizationElement() {
    host = BuffElementValues::Host(HangContr());
    CharacterContrBase* h = host.get();
    if (!h) {
        RealizationElementEnd();
        return;
    }
    isEnd = false;
    std::function<void()> onComplete;
    if (!data->IsLoop) {
        completion = std::make_shared<int>(0);
        // The host may call this after the buff has let go, so it acts only while the weak token
        // can still be locked.
        onComplete = [this, held = std::weak_ptr<int>(completion)] {
            if (held.lock()) PlayEnd();
        };
    }
    const bool holds = !data->IsLoop && data->IsPlayEndNext;
    h->PlayAni(data->AniName, data->IsLoop, data->IsStop, data->Scale, std::move(onComplete));
    // A loop never completes by itself, so it must not hold the list.
    if (!holds) RealizationElementEnd();
}

void PlayAniOfHangBuffAction::PlayEnd() {
    if (isEnd) return;
    isEnd = true;
    completion.reset();
    if (CharacterContrBase* h = host.get(); h && !data->IsLoop && data->IsStop) h->IsCanPlayWalkAndIdle(true, true);
    if (data->IsPlayEndNext) RealizationElementEnd();
}

void PlayAniOfHangBuffAction::OnRecovery() {
    completion.reset();
    // Emptied before the early return, so the action keeps no host in either case.
    const engine::Ref<CharacterContrBase> taken = std::exchange(host, {});
    if (isEnd) return;
    isEnd = true;
    if (CharacterContrBase* h = taken.get(); h && data->IsStop) h->IsCanPlayWalkAndIdle(true, true);
}
