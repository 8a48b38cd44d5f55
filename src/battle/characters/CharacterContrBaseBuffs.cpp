// Skills, buffs, states and resistances hosted by every character.
#include <algorithm>
#include <utility>

#include "battle/characters/CharacterContrBase.h"
#include "config/Configs.h"
#include "config/SkillBaseConfig.h"
#include "data/account/BuffManager.h"
#include "data/roles/SkillManager.h"
#include "framework/Formula.h"

namespace {

// Erases the first match only, so a value listed twice needs two removals.
template <class T>
void RemoveOne(std::vector<T>& list, const T& value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it != list.end()) list.erase(it);
}

// Unlists the cast and tells whether it was there. Callers stop on false, so a cast is handed back
// and reported once at most.
bool TakeCast(std::vector<engine::Ref<BattleSkillControl>>& list, BattleSkillControl* cast) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& r) { return r.get() == cast; });
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

// An id below 1 is stored, but config, data, cooldown and goal keep their former values.
void CharacterContrBase::SetNorSkillID(int id) {
    norSkillID = id;
    if (id < 1) return;
    SkillNorBaseConfig = Formula::GetConfig(Configs::SkillBaseConfigDict(), id);
    SkillManager& skills = SkillManager::Instance();
    // The member is cleared as the old copy goes back, so it never points at returned data, even
    // if the fetch below yields nothing.
    if (SkillNorData) skills.RecoveryBattleSkillData(std::exchange(SkillNorData, nullptr));
    SkillNorData = skills.GetBattleSkillData(id, Star(), ID);
    if (SkillNorData) BaseNorSkillCD = SkillNorData->SkillSpceTime;
    if (_targetCharacterPos == PlayerTPCeneter) {
        SetTargetPos(_targetCharacterPos);
        return;
    }
    // The goal lies MinAttackRange short of the target on this character's side: from the origin
    // with target x 5 and range 1, it is x 4.
    const engine::Vector3 towardSelf = (transform()->position() - _targetCharacterPos).normalized();
    SetTargetPos(_targetCharacterPos + towardSelf * MinAttackRange);
}

void CharacterContrBase::RemoveNorSkill(BattleSkillControl* cast) {
    if (!cast || !TakeCast(m_skillNorControlList, cast)) return;
    // Read before the cast is handed back, so the event below does not depend on the cast any
    // more.
    const int id = cast->SkillConfigID;
    cast->FromCharacterRecoveryDestroy();
    if (IsListened(CharacterEventTP::RemoveSkill)) BroadcastListening(CharacterEventTP::RemoveSkill, {id});
}

void CharacterContrBase::RemoveOtherSkill(BattleSkillControl* cast) {
    if (!cast || !TakeCast(m_skillOtherControlList, cast)) return;
    const int id = cast->SkillConfigID;
    cast->FromCharacterRecoveryDestroy();
    if (IsListened(CharacterEventTP::RemoveSkill)) BroadcastListening(CharacterEventTP::RemoveSkill, {id});
}

// Unlike the other two removals, this one raises no event.
void CharacterContrBase::RemoveBigSkill(BattleSkillControl* cast) {
    if (!cast || !TakeCast(m_skillMaxControlList, cast)) return;
    cast->FromCharacterRecoveryDestroy();
}

// Counted, so every stop needs its own release. Each call rewrites both skill blocks from the
// count, which overrides a value set directly in between.
void CharacterContrBase::IsStopAttack(bool isStop) {
    if (isStop)
        ++attackStopStateNum;
    else if (attackStopStateNum > 0)
        --attackStopStateNum;
    isStopAttack = attackStopStateNum > 0;
    SetIsStopBigSkill(attackStopStateNum > 0);
    isStopNorSkill = isStopAttack;
}

// Returns null when refused. A resisted id is turned away silently, before any data is copied; a
// resisted state also invokes OnResistanceState.
BuffActionContr* CharacterContrBase::AddBuff(int buffId, int level, engine::Transform* from, int fromId) {
    if (isDead() || std::find(resistanceBuffList.begin(), resistanceBuffList.end(), buffId) != resistanceBuffList.end())
        return nullptr;
    BuffManager& buffs = BuffManager::Instance();
    // If no data comes back, the state check is skipped and the request still goes to the
    // container.
    if (auto data = buffs.CopyBattleBuffData(buffId, level, fromId)) {
        const auto state = static_cast<CharacterState>(data->State);
        // Only the state was needed: the container takes its own copy.
        buffs.RecoveryBattleBuffData(data);
        if (std::find(resistanceStateList.begin(), resistanceStateList.end(), state) != resistanceStateList.end()) {
            OnResistanceState.Invoke(state);
            return nullptr;
        }
    }
    BuffActionContr* buff = buffManager->AddBuffAction(buffId, level, from, fromId);
    BroadcastListening(CharacterEventTP::AddBuff, {buff});
    return buff;
}

// The event goes out even if no such buff was found; only the return value tells the two apart.
bool CharacterContrBase::RemoveBuff(int buffId) {
    if (isDead()) return false;
    const bool ended = buffManager->RemoveBuffAction(buffId, true);
    BroadcastListening(CharacterEventTP::RemoveBuff, {buffId});
    return ended;
}

void CharacterContrBase::RemoveBuff(BuffActionContr* buff) {
    if (!isDead()) buffManager->RemoveBuffAction(buff);
}

void CharacterContrBase::AddState(CharacterState state, BuffActionContr* buff) {
    // A state not yet in the map starts at 0, so its first holder is reported as 1.
    const int holders = ++StateDic[state];
    if (IsListened(CharacterEventTP::AddState)) BroadcastListening(CharacterEventTP::AddState, {state, holders, buff});
}

void CharacterContrBase::RemoveState(CharacterState state) {
    auto it = StateDic.find(state);
    if (it == StateDic.end()) return;
    // Copied out because the erase below invalidates the iterator. The last holder leaving is
    // reported as 0, after the entry is gone.
    const int left = --it->second;
    if (left <= 0) StateDic.erase(it);
    if (IsListened(CharacterEventTP::RemoveState)) BroadcastListening(CharacterEventTP::RemoveState, {state, left});
}

// Repeats are kept on purpose of the count: a state added twice is resisted until it has been
// removed twice.
void CharacterContrBase::AddResistanceState(CharacterState state) {
    if (!isDead()) resistanceStateList.push_back(state);
}

void CharacterContrBase::RemoveResistanceState(CharacterState state) { RemoveOne(resistanceStateList, state); }

void CharacterContrBase::AddResistanceBuff(int id) {
    if (!isDead()) resistanceBuffList.push_back(id);
}

void CharacterContrBase::RemoveResistanceBuff(int id) { RemoveOne(resistanceBuffList, id); }
