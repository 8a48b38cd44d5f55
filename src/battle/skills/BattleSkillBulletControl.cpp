/*
 * Runs a bullet from launch to pool and serves the elements it hosts. `IniteData` binds it to a
 * launcher, then `StartLauncher` creates the actions, which listen in the message table and are
 * set off by the `Start` broadcast. From there they drive one another through messages and delays,
 * while `Update` moves the clock those delays are measured on. `SkillActionEnd` is the regular end
 * and `RecoveryDestroy` the final clean-up; `isDestroy` marks the bullet as ended, and broadcasts,
 * new delays and new selections are ignored while it is set.
 */
#include "battle/skills/BattleSkillBulletControl.h"

#include <algorithm>
#include <string>

#include "battle/characters/CharacterContrBase.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillLauncherControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Time.h"
#include "framework/Log.h"

// Without a launcher the ids, camp and caster keep their present values. `bulletData` is only
// pointed to, so it has to outlive the flight.
void BattleSkillBulletControl::IniteData(BattleSkillLauncherControl* launcher, BattleSkillBulletData* bulletData) {
    SkillLauncher = launcher;
    BulletData = bulletData;
    if (launcher) {
        SkillID = launcher->SkillID;
        LauncherIndex = launcher->LauncherIndex;
        SkillLevel = launcher->SkillLevel;
        // The cast may be gone already; the bullet then flies without a caster, and users of
        // `FromCharacter` must expect null.
        BattleSkillControl* cast = launcher->SkillControl.get();
        FromCharacter = cast ? cast->FromCharacter : nullptr;
        CampType = launcher->TP;
    }
    isDestroy = false;
}

void BattleSkillBulletControl::StartLauncher() {
    isDestroy = false;
    curTime = 0;
    m_DelayFunc.clear();
    m_SelectCharacterContrList.clear();
    if (BulletData) {
        for (const auto& element : BulletData->SkillElements) {
            std::shared_ptr<BattleSkillActionInterface> action = element->GetAction();
            if (!action) continue;
            ActionList.push_back(action);
            action->StartAction(this);
        }
    }
    // Sent only after the loop, so that every element is listening by now. Sent any earlier, it
    // would miss the elements further down the list.
    BroadcastListening(SkillBulletMsg::Start);
}

// The clock moves first, so a delay that falls due within this frame can run in it, and the hook
// then sees its effects.
void BattleSkillBulletControl::Update() {
    curTime += engine::Time::deltaTime();
    RunOneDueDelay();
    UpdateAction.Invoke();
}

// Runs at most one delay a frame, chosen by its place in the table and not by its due time. With
// places due at 0.5 and 0.4 and the clock at 0.6, the 0.5 one runs now and the 0.4 one on the next
// frame.
void BattleSkillBulletControl::RunOneDueDelay() {
    for (DelayEntry& entry : m_DelayFunc) {
        if (!entry.used || entry.due > curTime) continue;
        // The callable is moved out and its place freed before the call. It may then register
        // itself again without being taken for a duplicate, and it may grow or clear the table,
        // which would leave `entry` dangling. The loop returns straight after for the same reason.
        std::function<void()> fn = std::move(entry.fn);
        entry = DelayEntry{};
        fn();
        return;
    }
}

// Makes no check for a handler already present; `BattleSkillActionCommon::StartAction` removes its
// own before adding it.
void BattleSkillBulletControl::AddListening(int aType, const MsgEvent::Handler& handler) {
    auto& entry = bulletActionEventDic[aType];
    if (!entry) entry = std::make_shared<MsgEvent>();
    entry->Add(handler);
}

void BattleSkillBulletControl::RemoveListening(int aType, const MsgEvent::Handler& handler) {
    // An unknown type is ignored. The entry stays in the map when its last handler goes, which is
    // why a broadcast also asks for subscribers.
    if (auto found = bulletActionEventDic.find(aType); found != bulletActionEventDic.end()) found->second->Remove(handler);
}

void BattleSkillBulletControl::BroadcastListening(int aType, const ObjArray& asgs) {
    if (isDestroy) return;
    auto found = bulletActionEventDic.find(aType);
    if (found == bulletActionEventDic.end() || !found->second->HasSubscribers()) return;
    // Held here: a handler may end the bullet, which empties the table.
    const std::shared_ptr<MsgEvent> handlers = found->second;
    // Copied, as `asgs` may be a list a handler clears, into a list whose room is reused.
    engine::ScratchList<std::any> args;
    args->assign(asgs.begin(), asgs.end());
    handlers->Invoke(aType, *args);
}

void BattleSkillBulletControl::AddDelayFunc(float time, const DelayEvent::Handler& aFunc) {
    if (isDestroy) return;
    // Runs inside this call, past the table and its duplicate check. An element with no start
    // delay has therefore done its work before `AddDelayFunc` returns to it.
    if (time <= 0) {
        aFunc.fn();
        return;
    }
    // Handlers are matched by key, since `std::function` objects cannot be compared. One added at
    // 1 s for 2 s is due at 3 s, and adding it again at 2 s leaves it at 3 s.
    auto same = [&](const DelayEntry& e) { return e.used && e.key == aFunc.key; };
    if (std::any_of(m_DelayFunc.begin(), m_DelayFunc.end(), same)) {
        Log::Debug("当前延迟跟新方法已经注册", LogColor::green);
        return;
    }
    DelayEntry entry{aFunc.key, aFunc.fn, curTime + time, true};
    // Filling a freed place can put a new delay ahead of older ones, which matters when several
    // are due at once.
    auto freed = std::find_if(m_DelayFunc.begin(), m_DelayFunc.end(), [](const DelayEntry& e) { return !e.used; });
    if (freed != m_DelayFunc.end())
        *freed = std::move(entry);
    else
        m_DelayFunc.push_back(std::move(entry));
}

void BattleSkillBulletControl::RemoveDelayFunc(const DelayEvent::Handler& aFunc) {
    // Places are blanked, not erased, so the other delays keep their order.
    for (DelayEntry& entry : m_DelayFunc)
        if (entry.used && entry.key == aFunc.key) entry = DelayEntry{};
}

void BattleSkillBulletControl::AddSelect(CharacterContrBase* character) {
    if (isDestroy || !character) return;
    if (std::any_of(m_SelectCharacterContrList.begin(), m_SelectCharacterContrList.end(),
                    [&](const auto& r) { return r.get() == character; }))
        return;
    // The filter is asked before anything changes, so a refused character causes neither message
    // nor callback.
    if (SelectFiltCallBack && SelectFiltCallBack(character)) return;
    m_SelectCharacterContrList.emplace_back(character);
    {
        engine::ScratchList<std::any> args;
        // Stored as a `CharacterContrBase*`, so a receiver must cast to exactly that type, not to
        // a derived one. The character is already in the list when the message goes out.
        args->emplace_back(character);
        BroadcastListening(SkillBulletMsg::AddSelected, *args);
    }
    AddSelectCallBack.Invoke(character);
}

void BattleSkillBulletControl::RemoveSelect(CharacterContrBase* character) {
    auto found = std::find_if(m_SelectCharacterContrList.begin(), m_SelectCharacterContrList.end(),
                              [&](const auto& r) { return r.get() == character; });
    // The null test is needed even after a match: a reference whose character is gone also reads
    // as null, so a null argument could find it and erase it.
    if (!character || found == m_SelectCharacterContrList.end()) return;
    m_SelectCharacterContrList.erase(found);
    {
        engine::ScratchList<std::any> args;
        args->emplace_back(character);
        BroadcastListening(SkillBulletMsg::RemoveSelected, *args);
    }
    RemoveSelectCallBack.Invoke(character);
}

void BattleSkillBulletControl::RemoveAction(int aIndex) {
    for (const auto& action : ActionList) {
        if (action->Idx() != aIndex) continue;
        // The stopped action stays in `ActionList` and goes back to its pool when the bullet ends.
        action->StopAction(false);
        return;
    }
}

// Goes further than `RecoveryDestroy`, which leaves the ids, the data and the selection filter in
// place. The actions are merely dropped here, not recycled, so this is meant for a bullet that has
// already ended.
void BattleSkillBulletControl::Renew() {
    SkillID = 0;
    LauncherIndex = 0;
    SkillLevel = 0;
    BulletData = nullptr;
    SkillLauncher = nullptr;
    FromCharacter = nullptr;
    CampType = CampTP::Player;
    isDestroy = false;
    curTime = 0;
    DestroyCallBack.Clear();
    UpdateAction.Clear();
    AddSelectCallBack.Clear();
    RemoveSelectCallBack.Clear();
    SelectFiltCallBack = nullptr;
    StopCallBack.Clear();
    ActionList.clear();
    // A type without handlers reads as one never listened to.
    for (auto& [type, handlers] : bulletActionEventDic) handlers->Clear();
    m_DelayFunc.clear();
    m_SelectCharacterContrList.clear();
}

void BattleSkillBulletControl::SkillActionEnd() {
    if (isDestroy) return;
    // Swapped out, so that the pooled bullet keeps the list's room for its next flight.
    engine::ScratchList<std::shared_ptr<BattleSkillActionInterface>> actions;
    actions->swap(ActionList);
    // Recycled while `isDestroy` is still false, so the `Stop` message each action sends can reach
    // listeners. As the list is now empty, `RecoveryDestroy` will not recycle them a second time.
    for (const auto& action : *actions) action->RecoveryDestroy();
    if (BattleSkillLauncherControl* launcher = SkillLauncher.get())
        launcher->RemoveBullet(this);
    else
        RecoveryDestroy();
}

void BattleSkillBulletControl::RecoveryDestroy() {
    if (isDestroy) return;
    // Set before any other work, so that a callback below that ends the bullet again returns at
    // once, as does `OnDisable` when the object is deactivated further down.
    isDestroy = true;
    BroadcastListening(SkillBulletMsg::Destroy);  // reaches nobody: the bullet counts as destroyed
    // Emptied in place: a pooled bullet listens to the same messages on its next flight.
    for (auto& [type, handlers] : bulletActionEventDic) handlers->Clear();
    m_DelayFunc.clear();
    UpdateAction.Clear();
    AddSelectCallBack.Clear();
    RemoveSelectCallBack.Clear();
    // Runs while the caster and the selection can still be read; both are emptied further down.
    DestroyCallBack.Invoke();
    DestroyCallBack.Clear();
    engine::ScratchList<std::shared_ptr<BattleSkillActionInterface>> actions;
    actions->swap(ActionList);
    for (const auto& action : *actions) action->RecoveryDestroy();
    // Cleared only after the actions, because each of them invokes it as it stops.
    StopCallBack.Clear();
    // Tweens may target the bullet or its transform; one left running would go on moving the
    // object after it is pooled or flying again.
    engine::TweenManager::Kill(this);
    engine::TweenManager::Kill(transform());
    m_SelectCharacterContrList.clear();
    FromCharacter = nullptr;
    engine::SceneObject* object = gameObject();
    if (!object || object->IsPendingDestroy()) return;
    object->SetActive(false);
    // The pool key is built from `SkillID` and `LauncherIndex`, so both must still hold their
    // flight's values here: skill 12 with launcher 3 gives 1203.
    BattleSkillManager::Instance().RecoveryBullet(this, SkillLauncherID());
}

// The regular end sets `isDestroy` before deactivating the object, so getting past this test means
// something else disabled it mid-flight. The bullet is then logged and recycled, so that its
// actions still return to their pools.
void BattleSkillBulletControl::OnDisable() {
    if (isDestroy) return;
    Log::Error("非正常回收" + std::to_string(SkillID), LogColor::red);
    RecoveryDestroy();
}
