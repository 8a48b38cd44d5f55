/*
 * Lists the behaviour element kinds and enters them in `BattleElementRegistry` under their
 * `KindName`. `Regist` expands into one registry call per kind, made group by group. The element
 * headers are included because a kind must be a complete type before its name can be read. A new
 * kind therefore needs its header here and a place in one of the lists.
 */
#include "battle/behaviours/BehaviourElementSlots.h"

#include "battle/behaviours/BuffBehaviourElements.h"
#include "battle/behaviours/CharacterStateElements.h"
#include "battle/behaviours/CheckElements.h"
#include "battle/behaviours/ListenerElements.h"
#include "battle/behaviours/MessageElements.h"
#include "battle/behaviours/ShieldElements.h"
#include "battle/behaviours/SkillBehaviourElements.h"
#include "battle/behaviours/AniBehaviourElements.h"
#include "battle/behaviours/PlayOtherInsertCharacterData.h"
#include "battle/behaviours/RandomSknBonePosCharacterData.h"
#include "battle/behaviours/ShowBehaviourElements.h"
#include "battle/behaviours/MoveBehaviourElements.h"
#include "battle/behaviours/PlaceBehaviourElements.h"
#include "data/battledata/BattleElementRegistry.h"

namespace {

// Calls the registry once for each type in the pack, from left to right, through a fold over the
// comma operator. A kind must offer a static `KindName`: `PlayIdleAniCharacterData`, for example,
// is registered under the string of the same spelling. Graphs refer to that string, so changing it
// cuts off graphs that use the old one.
template <class... Kinds>
void RegistKinds() {
    (BattleElementRegistry::Regist<Kinds>(Kinds::KindName), ...);
}

}  // namespace

// The four groups serve the reader and have no effect on how a kind is registered. Each kind
// stands in one group, so a single run registers it once; keep it that way when moving one. The
// list holds the data types, not the actions, which are tied to them through the data type's
// template arguments.
void BehaviourElementSlots::Regist() {
    // Listeners, messages, waits and checks.
    RegistKinds<OnAddBuffCharacterData, OnRemoveBuffCharacterData, OnAddStateCharacterData,
                OnRemoveStateCharacterData, OnRemoveSkillCharacterData, ListeningMsgNumCharacterData,
                MergeMsgCharacterData, MsgRelayCharacterData, WaitTimeCharacterData, StopAtionCharacterData,
                CheckHPProgressCharacterData, CheckOrMaxHPRataCharacterData, CheckToHouseDisCharacterData,
                IsExistEnemyIDCharacterData, IsHaveBuffCharacterData, IsHaveStateCharacterData>();
    // State, attributes, skills and buffs.
    RegistKinds<AddShieldCharacterData, ProtectHPCharacterData, AttackStateCharacterData, BlockNorSkillCharacterData,
                BlockOtherSkillCharacterData, ChangeCampCharacterData, ChangeNorSkillCharacterData,
                ChangeRunBackSpeedCharacterData, ChangeSpeedCharacterData, CreateOtherSkillCharacterData,
                DelBuffLifeTimeCharacterData, RemoveAllBuffCharacterData, RemoveResistanceStateCharacterData,
                ResistanceBuffCharacterData, ResistanceStateCharacterData, SetAttackCharacterData,
                SetInvincibleCharacterData, SetIsCanSelectCharacterData, StateLifeTimeCharacterData>();
    // Animation, effects, sound and visibility.
    RegistKinds<PlayIdleAniCharacterData, PlayWalkAniCharacterData, IsCanPlayIdleAniCharacterData,
                IsCanPlayWalkAniCharacterData, PlayOtherAniCharacterData, PlayOtherInsertCharacterData,
                PlayPathAniOfOtherAniCharacterData, ChangeAniIndexCharacterData, ChangeOtherAniCharacterData,
                RandomSknBonePosCharacterData, PlayVFXCharacterData, CreatePrefabCharacterData,
                RemoveAllVfxCharacterData, PlayAudioCharacterData, PlayBGAudioCharacterData,
                ShowHideAniSlotCharacterData, ShowHideHPUICharacterData, ShowHideHurtUICharacterData,
                ShowHideObjCharacterData>();
    // Movement, placement, falls and death.
    RegistKinds<MoveCharacterData, DropCharacterData, DropDieCharacterData, RandomPosCharacterData,
                SetPosCharacterData, SetPathTransCharacterData, SetMoveLineMaxCharacterData,
                SetMoveStateCharacterData, SetProhibitAxesCharacterData, DirctDieCharacterData>();
}
