/*
 * Runs one buff from its start to its recycling: init elements play as a chain, loop elements
 * repeat on a timer, delayed calls wait in a queue, and end elements play when the buff is
 * recycled. Inite has to supply the data before StartActionBuff, which announces the buff, plays
 * its first elements, adds the host's state and hooks the buff into the manager's tick last. The
 * object is reused and a callback may end it, so life numbers its uses, and code that goes on
 * after a callback compares that number first.
 */
#include "battle/buffs/BuffActionContr.h"

#include <algorithm>
#include <any>

#include "battle/characters/CharacterContrBase.h"
#include "battle/SGameManager.h"
#include "battle/buffs/BuffRootContr.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/ScratchList.h"
#include "framework/BattleMsg.h"
#include "framework/Log.h"
#include "framework/MsgManager.h"

void BuffActionContr::Inite(BuffContrManager* aContrManager, std::shared_ptr<BuffData> aData, BuffRootContr* aBuffRoot,
                            engine::Transform* aFromTrans, engine::Transform* aHangTrans) {
    // Raised before anything else, so a call of the former life that is still on the stack can
    // tell that the object has changed hands.
    ++life;
    contrManager = aContrManager;
    RootContr = aBuffRoot;
    fromContr = aFromTrans;
    hangContr = aHangTrans;
    // aData is empty after the move, so the lines below read from BuffEditorData.
    BuffEditorData = std::move(aData);
    BuffID = BuffEditorData->BuffID;
    State = static_cast<CharacterState>(BuffEditorData->State);
    Level = BuffEditorData->CueLevel();
    lifeTime = BuffEditorData->LifeTime;
    isLoop = !BuffEditorData->ElementLoopArray.empty();
    m_curTime = 0;
    curLoopTime = 0;
    isEnd = isDestroy = isPause = isStartAction = holdsState = false;
    // -1 stands before the first element, since both play methods step the index before using it.
    // For the loop it also means that no pass is running.
    curIniteIndex = curLoopIndex = -1;
    m_DelayFunc.clear();
    playedData.clear();
}

void BuffActionContr::StartActionBuff() {
    if (isDestroy) return;
    // Any step may end this buff (an element removing its own buff), and a new buff may
    // take this object at once: each later step belongs to this life only.
    const std::uint64_t started = life;
    // isDestroy alone would not do: Inite clears it when a new buff takes the object.
    const auto gone = [&] { return isDestroy || life != started; };
    MsgArgs args(MsgArgs::Array{std::any(this)});
    MsgManager::Instance().Broadcast(BattleMsg::WillStartBuff, &args);
    if (gone()) return;
    isStartAction = true;
    PlayBuffInite();
    if (gone()) return;
    // At 0 the first positive frame time brings the timer below 0, so the first loop pass starts
    // right away and does not wait for SpaceTime.
    curLoopTime = 0;
    LoopPlayUpdate();
    if (gone()) return;
    CharacterContrBase* host = HostCharacter();
    if (host && !host->isDead()) {
        // Set before the call, so that a recycling from inside AddState also removes the state.
        holdsState = true;
        host->AddState(State, this);
        if (gone()) return;
    }
    Hook();
}

void BuffActionContr::Hook() {
    Unhook();
    BuffContrManager* manager = contrManager.get();
    if (!manager) return;
    // Registered together with the current life, which ties the subscription to this use of the
    // object.
    manager->UpdateAction.Add(this, life);
    hooked = true;
}

void BuffActionContr::Unhook() {
    if (!hooked) return;
    hooked = false;
    // Also from the destructor: a freed buff is never ticked.
    if (BuffContrManager* manager = contrManager.get()) manager->UpdateAction.Remove(this);
}

void BuffActionContr::OnUpdate() {
    if (isDestroy || isPause || !SGameManager::Instance().GameIsStart) return;
    const std::uint64_t ticked = life;
    const auto gone = [&] { return isDestroy || life != ticked; };
    m_curTime += engine::Time::deltaTime();
    UpdateDelayFunc();
    if (gone()) return;
    if (UpdateAction.HasSubscribers()) UpdateAction.Invoke();
    if (gone() || !isStartAction) return;
    LoopPlayUpdate();
    if (gone()) return;
    // A negative lifeTime never expires. Removal comes last because it may recycle this object.
    if (lifeTime >= 0 && m_curTime >= lifeTime && RootContr) RootContr->RemoveBuffAction(this);
}

// Plays one element per call and hands itself over as the continuation, so the next element starts
// when the current one calls back. Past the end the index stays there and the chain is over.
void BuffActionContr::PlayBuffInite() {
    if (isEnd || isPause || !BuffEditorData) return;
    const std::vector<BuffElementPtr>& list = BuffEditorData->ElementIniteArray;
    if (list.empty()) return;
    ++curIniteIndex;
    if (curIniteIndex >= static_cast<int>(list.size())) return;
    StartElement(list[static_cast<std::size_t>(curIniteIndex)], curIniteIndex,
                 BuffCall(this, &BuffActionContr::PlayBuffInite));
}

void BuffActionContr::PlayBuffLoop() {
    if (isEnd || isPause || !BuffEditorData) return;
    const std::vector<BuffElementPtr>& list = BuffEditorData->ElementLoopArray;
    if (list.empty()) return;
    ++curLoopIndex;
    if (curLoopIndex >= static_cast<int>(list.size())) {
        // Marks the pass as finished; LoopPlayUpdate starts a new one only at -1.
        curLoopIndex = -1;
        return;
    }
    StartElement(list[static_cast<std::size_t>(curLoopIndex)], curLoopIndex,
                 BuffCall(this, &BuffActionContr::PlayBuffLoop));
}

void BuffActionContr::PlayBuffEnd() {
    if (isDestroy || !BuffEditorData) return;
    // Copied, so the walk does not depend on BuffEditorData staying in place while the elements
    // run.
    const std::vector<BuffElementPtr> list = BuffEditorData->ElementEndArray;
    // End elements get no continuation: they all start in one go, in list order.
    for (std::size_t i = 0; i < list.size(); ++i) StartElement(list[i], static_cast<int>(i), BuffCallback{});
}

void BuffActionContr::StartElement(BuffElementPtr element, int index, BuffCallback next) {
    std::shared_ptr<BuffActionElementInterface> action = element->GetAction();
    if (!action) return;
    // Listed before it starts, so a recycling from inside the start recovers this action too.
    buffElementList.push_back(action);
    action->StartAction(this, index, std::move(next));
}

void BuffActionContr::LoopPlayUpdate() {
    // The timer is below 0 here only after a negative SpaceTime was loaded, so such a buff gets a
    // single pass.
    if (!isLoop || curLoopTime < 0 || isDestroy || !isStartAction || !BuffEditorData) return;
    curLoopTime -= engine::Time::deltaTime();
    if (curLoopTime >= 0) return;
    // A pass still running when the timer runs out keeps going; that expiry is lost.
    curLoopTime = BuffEditorData->SpaceTime;
    if (curLoopIndex == -1) PlayBuffLoop();
}

// Runs at most one due call per tick, the earliest registered. It returns at once because the call
// may have changed the queue or ended the buff.
void BuffActionContr::UpdateDelayFunc() {
    for (std::size_t i = 0; i < m_DelayFunc.size(); ++i) {
        if (m_DelayFunc[i].due > m_curTime) continue;
        // Taken out before it runs, so that the call may register itself again (the next
        // step of a list with delays between its elements).
        BuffCallback call = std::move(m_DelayFunc[i].call);
        m_DelayFunc.erase(m_DelayFunc.begin() + static_cast<std::ptrdiff_t>(i));
        if (call.fn) call.fn();
        return;
    }
}

void BuffActionContr::AddDelayFunc(float time, const BuffCallback& aFunc) {
    if (isDestroy) return;
    if (time <= 0) {
        if (aFunc.fn) aFunc.fn();
        return;
    }
    if (!aFunc.fn) return;
    // A key can wait only once: a second registration is dropped and the first due time stands.
    if (std::any_of(m_DelayFunc.begin(), m_DelayFunc.end(), [&](const Pending& p) { return p.call.key == aFunc.key; })) {
        Log::Debug("当前延迟跟新方法已经注册", LogColor::green);
        return;
    }
    // Due on the buff's own clock: 0.5 seconds asked for at 3 gives 3.5, and the clock stands
    // still while the buff is paused.
    m_DelayFunc.push_back({aFunc, m_curTime + time});
}

void BuffActionContr::RemoveDelayFunc(const BuffCallback& aFunc) {
    std::erase_if(m_DelayFunc, [&](const Pending& p) { return p.call.key == aFunc.key; });
}

bool BuffActionContr::AddLifeTime(float aTime) {
    // A never-expiring buff (below 0) fails the clock test too.
    if (isDestroy || !(m_curTime < lifeTime)) return false;
    lifeTime += aTime;
    return true;
}

bool BuffActionContr::DelLifeTime(float aTime) {
    if (isDestroy || !(m_curTime < lifeTime)) return false;
    // Held at 0 because a negative lifetime would mean never expiring: taking 8 from 5 gives 0,
    // and the buff ends on its next running tick.
    lifeTime = std::max(0.0f, lifeTime - aTime);
    return true;
}

void BuffActionContr::ChangeData(std::shared_ptr<BuffData> aData) {
    if (!aData || aData == BuffEditorData) return;
    // The replaced data stays owned until recovery, so elements already started from it do not
    // lose it.
    if (BuffEditorData) playedData.push_back(std::move(BuffEditorData));
    BuffEditorData = std::move(aData);
}

void BuffActionContr::RecoveryDestroy() {
    if (isDestroy) return;
    // Has to run before isDestroy is set, since PlayBuffEnd does nothing afterwards. The actions
    // it starts join the list and are recovered below.
    PlayBuffEnd();
    Unhook();
    isDestroy = true;
    if (DestroyCallBack.HasSubscribers()) {
        // isDestroy is already set, so a callback that recycles this buff again returns at once.
        DestroyCallBack.Invoke(this);
        DestroyCallBack.Clear();
    }
    // Swapped out, so that the pooled buff keeps the list's room.
    engine::ScratchList<std::shared_ptr<BuffActionElementInterface>> actions;
    actions->swap(buffElementList);
    // Newest first, so later changes to the host are undone before the ones they were built on.
    for (auto it = actions->rbegin(); it != actions->rend(); ++it) (*it)->RecoveryDestroy();
    if (isStartAction && holdsState) {
        // Cleared before the call, so the state is given back once at most.
        holdsState = false;
        if (CharacterContrBase* host = HostCharacter()) host->RemoveState(State);
    }
    isEnd = true;
    isPause = isStartAction = false;
    m_DelayFunc.clear();
    UpdateAction.Clear();
    BuffEditorData = nullptr;
    playedData.clear();
    m_curTime = 0;
    curIniteIndex = curLoopIndex = -1;
}

CharacterContrBase* BuffActionContr::HostCharacter() const {
    // Null when the buff has no hang transform any more or its object carries no character;
    // callers test for it.
    engine::Transform* hang = hangContr.get();
    return hang ? hang->gameObject()->GetComponent<CharacterContrBase>() : nullptr;
}
