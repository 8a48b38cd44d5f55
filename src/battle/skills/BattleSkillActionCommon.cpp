#include "battle/skills/BattleSkillActionCommon.h"

#include "battle/skills/BattleSkillBulletControl.h"
#include "data/battledata/BattleSkillElementBase.h"
#include "engine/core/ScratchList.h"

void BattleSkillActionCommon::StartAction(BattleSkillBulletControl* bullet) {
    mBattleSkillBullet = bullet;
    isStop = false;
    isRealization = false;
    if (!bullet) return;
    const int id = BaseData()->StarMsgIndex;
    bullet->RemoveListening(id, onStartMsg);
    bullet->AddListening(id, onStartMsg);
}

void BattleSkillActionCommon::OnStartMsg(int id, const ObjArray& args) {
    (void)id;
    const BattleSkillElementBase* d = BaseData();
    if (d->IsAtionOne) Unlisten();
    startParamsObjs = args;
    NextMsgIndex = d->NextMsgIndex;
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->AddDelayFunc(d->StartDelayTime, realize);
    // Set after the work, so an element that stopped itself while realising counts as
    // realised again and its next stop cleans up once more.
    isRealization = true;
}

void BattleSkillActionCommon::Realize() {
    isRealization = true;
    RealizationElement();
}

void BattleSkillActionCommon::RealizationElementEnd() {
    // The data's id decides whether to pass on; the action's id is where to.
    if (BaseData()->NextMsgIndex < 0) return;
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->AddDelayFunc(BaseData()->EndDelayTime, passOn);
}

void BattleSkillActionCommon::PassOn() {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->BroadcastListening(NextMsgIndex, endParamsObjs);
}

void BattleSkillActionCommon::Unlisten() {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->RemoveListening(BaseData()->StarMsgIndex, onStartMsg);
}

void BattleSkillActionCommon::StopAction(bool IsToNext) {
    BattleSkillBulletControl* bullet = Bullet();
    if (bullet) bullet->StopCallBack.Invoke(this);
    if (isRealization) {
        isRealization = false;
        OnStop(IsToNext);
    }
    if (BaseData()->IsAtionOne) Unlisten();
    if (bullet) {
        // Every stop of every element broadcasts: the argument list's room is reused.
        engine::ScratchList<std::any> args;
        args->emplace_back(static_cast<BattleSkillActionInterface*>(this));
        bullet->BroadcastListening(SkillBulletMsg::Stop, *args);
    }
    if (IsToNext) RealizationElementEnd();
    isStop = true;
}

void BattleSkillActionCommon::RecoveryDestroy() {
    if (BattleSkillBulletControl* bullet = Bullet()) bullet->RemoveDelayFunc(realize);
    Unlisten();
    StopAction(false);
    OnRecovery();
    startParamsObjs.clear();
    endParamsObjs.clear();
    ReturnToPool();
}
