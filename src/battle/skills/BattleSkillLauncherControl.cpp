/*
 * Fires a launcher's bullets one after another from a routine and ends the launcher when the last
 * of them has gone. `IniteData` has to come before `StartLauncher`, which uses the data and id it
 * stored. The end is raised by `CheckEnd`, once firing is over and the list is empty, or by the
 * timer; both go through the cast while it lives, and `RecoveryDestroy` does the clean-up.
 * `isDestroy` is the common stop flag: it halts the firing loop, turns a second recycling into
 * nothing and keeps `OnDisable` quiet.
 */
#include "battle/skills/BattleSkillLauncherControl.h"

#include <algorithm>

#include "battle/skills/BattleSkillBulletControl.h"
#include "battle/skills/BattleSkillControl.h"
#include "battle/skills/BattleSkillManager.h"
#include "data/battledata/BattleSkillData.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/NameFormat.h"
#include "engine/core/SceneObject.h"
#include "engine/math/Random.h"
#include "engine/core/ScratchList.h"
#include "framework/Log.h"

float BattleSkillLauncherControl::FanAngle(int i, int n, float range) {
    const int p = n % 2;
    // A lone bullet has no fan to spread over (n - p is 0): it keeps the direction.
    if (range <= 0 || n - p == 0) return 0;
    // Bullets are paired outwards from the middle and `b` is the number of the pair. For 5 bullets
    // over 80 the step is 80 / 4 = 20: bullet 0 has b = 0 and flies straight, bullet 3 has b = (3
    // - 1 + 2) / 2 = 2 and the negative sign, so -40.
    const int b = (i - p + 2) / 2;
    const float sign = i % 2 == p ? -1.0f : 1.0f;
    return range / static_cast<float>(n - p) * sign * static_cast<float>(b);
}

void BattleSkillLauncherControl::IniteData(BattleSkillControl* cast, BattleSkillLauncherData* data, int index,
                                           bool isFirst) {
    SkillControl = cast;
    SkillLauncherData = data;
    LauncherIndex = index;
    IsTopLauncher = isFirst;
    // Without a cast the id, level and camp keep the values they had.
    if (cast) {
        SkillID = cast->SkillConfigID;
        SkillLevel = cast->SkillLevel;
        TP = cast->CampType;
    }
}

std::int64_t BattleSkillLauncherControl::SkillLauncherID() const {
    return BattleSkillBulletControl::LauncherID(SkillID, LauncherIndex);
}

void BattleSkillLauncherControl::StartLauncher() {
    // A reused launcher still has both flags set by its last `RecoveryDestroy`. With `isDestroy`
    // left true, the firing loop would not run once.
    isCreateEnd = false;
    isDestroy = false;
    if (SkillLauncherData && SkillLauncherData->DestroyTime > 0)
        timedEnd = engine::Routines::Start(this, TimedEnd(SkillLauncherData->DestroyTime));
    engine::SetNameFormatted(*gameObject(), "SkillLauncher{0}_{1}", SkillID, LauncherIndex);
    creation = engine::Routines::Start(this, CreateBullets());
}

engine::Routine BattleSkillLauncherControl::TimedEnd(float seconds) {
    co_await engine::WaitSeconds{seconds};
    // Ended through the cast, so the cast drops it from its list and can end too.
    if (BattleSkillControl* cast = SkillControl.get())
        cast->RemoveSkillLauncherControl(this);
    else
        RecoveryDestroy();
}

engine::Routine BattleSkillLauncherControl::CreateBullets() {
    co_await engine::NextFrame{};
    const BattleSkillLauncherData* data = SkillLauncherData;
    const int count = data ? data->BulletNum : 0;
    for (int i = 0; i < count && !isDestroy; ++i) {
        BattleSkillBulletControl* bullet = BattleSkillManager::Instance().GetBullet(SkillLauncherID());
        bullet->IniteData(this, &SkillLauncherData->SkillBullet);
        engine::SetNameFormatted(*bullet->gameObject(), "SkillBullet{0}_{1}_{2}", SkillID, LauncherIndex, i);
        engine::Transform* t = bullet->transform();
        // Parent first, then position, scale and rotation, then the start: the bullet begins its
        // run from its final place.
        PlaceUnderSkillRoot(t);
        t->SetPosition(transform()->position());
        t->SetLocalScale(transform()->lossyScale());
        const float angle = FanAngle(i, count, data->LauncherAngleRange);
        // The fan turn stands on the left, so it is applied about the world's forward axis after
        // the launcher's own rotation.
        t->SetRotation(engine::Quaternion::AngleAxis(angle, engine::Vector3::forward()) * transform()->rotation());
        BulletControlList.emplace_back(bullet);
        bullet->gameObject()->SetActive(true);
        bullet->StartLauncher();
        // Starting a bullet can end the whole cast, which hands its skill copy back, so `data`
        // must not be read after that.
        if (isDestroy) co_return;
        float wait = data->LauncherSpaceTime;
        if (data->SpaceTimeRandomMin != data->SpaceTimeRandomMax)
            wait *= engine::Random::Range(data->SpaceTimeRandomMin, data->SpaceTimeRandomMax);
        // Until here `isCreateEnd` is false, so a list that runs empty between two bullets does
        // not end the launcher. Checking before the wait spares a finished launcher one more gap.
        if (i + 1 == count) {
            isCreateEnd = true;
            CheckEnd();
            if (isDestroy) co_return;
        }
        co_await engine::WaitSeconds{wait};
    }
    // With nothing to fire no bullet will report its end, so the launcher has to raise its own.
    if (count <= 0 && !isDestroy) {
        isCreateEnd = true;
        CheckEnd();
    }
}

void BattleSkillLauncherControl::PlaceUnderSkillRoot(engine::Transform* bullet) {
    engine::Transform* root = BattleSkillManager::Instance().SkillRoot.get();
    // A bullet passes under the launcher on its way to the skill root, which leaves it
    // last among the root's children. A spare one already waits there: it is only moved
    // last, without working out world values that its placing overwrites.
    if (root && bullet->parent() == root) {
        bullet->SetAsLastSibling();
        return;
    }
    bullet->SetParent(transform());
    bullet->SetParent(root, false);
}

void BattleSkillLauncherControl::RemoveBullet(BattleSkillBulletControl* bullet) {
    auto found = std::find_if(BulletControlList.begin(), BulletControlList.end(),
                              [&](const auto& r) { return r.get() == bullet; });
    // The bullet leaves the list first, so that `CheckEnd` counts what is left without it.
    if (found != BulletControlList.end()) BulletControlList.erase(found);
    if (bullet) bullet->RecoveryDestroy();
    CheckEnd();
}

void BattleSkillLauncherControl::CheckEnd() {
    if (isDestroy || !isCreateEnd || !BulletControlList.empty()) return;
    if (BattleSkillControl* cast = SkillControl.get())
        cast->RemoveSkillLauncherControl(this);
    else
        RecoveryDestroy();
}

void BattleSkillLauncherControl::RecoveryDestroy() {
    if (isDestroy) return;
    // Set before the rest, because deactivating the object below triggers `OnDisable`, which would
    // otherwise log an error.
    isDestroy = true;
    isCreateEnd = true;
    // The timed end goes with the rest: a spare launcher must not be ended by its last run.
    engine::Routines::Stop(std::exchange(creation, {}));
    engine::Routines::Stop(std::exchange(timedEnd, {}));
    // Swapped out, so that the pooled launcher keeps the list's room.
    engine::ScratchList<engine::Ref<BattleSkillBulletControl>> bullets;
    bullets->swap(BulletControlList);
    for (const auto& bullet : *bullets)
        if (BattleSkillBulletControl* b = bullet.get()) b->RecoveryDestroy();
    engine::TweenManager::Kill(this);
    engine::TweenManager::Kill(transform());
    if (engine::SceneObject* object = gameObject(); object && !object->IsPendingDestroy()) object->SetActive(false);
    DestroyCallBack.Invoke();
    // A pooled launcher is used again, and listeners of this run must not hear the end of the
    // next.
    DestroyCallBack.Clear();
}

void BattleSkillLauncherControl::Renew() {
    SkillID = 0;
    LauncherIndex = 0;
    SkillLauncherData = nullptr;
    SkillControl = nullptr;
    SkillLevel = 0;
    BulletControlList.clear();
    DestroyCallBack.Clear();
    IsTopLauncher = false;
    isDestroy = false;
    TP = CampTP::Player;
    isCreateEnd = false;
    creation = {};
    timedEnd = {};
}

void BattleSkillLauncherControl::OnDisable() {
    if (isDestroy) return;
    Log::Error("非正常回收" + std::to_string(SkillLauncherID()), LogColor::red);
    RecoveryDestroy();
}
