/*
 * Fills BattleElementRegistry with the element kinds a skill can be built from. Each call in
 * Regist pairs a class with the KindName that class declares, which ties the name used in the data
 * to the C++ type. The element headers are included because reading KindName takes the complete
 * class. The calls keep no state here, and none uses the result of another.
 */
#include "battle/skills/SkillElementSlots.h"

#include "battle/skills/ContinuousSelectionSkillData.h"
#include "battle/skills/DelayTimeDestroyElemet.h"
#include "battle/skills/DestroyBallisticSkillData.h"
#include "battle/skills/NormalAttackSelectElemet.h"
#include "battle/skills/NormalAttackTargetElemet.h"
#include "battle/skills/NormolAttackDelHouseMaxHPSkillData.h"
#include "battle/skills/RemoveAllSelectElement.h"
#include "battle/skills/RemoveSelectedByTypeSkillData.h"
#include "battle/skills/SelectCircleCheckElement.h"
#include "battle/skills/SelectRectCheckElement.h"
#include "battle/skills/SelectSectorCheckElement.h"
#include "battle/skills/SelectedAllCampSkillData.h"
#include "battle/skills/SelectedByCharacterSkillData.h"
#include "battle/skills/SelectRayElement.h"
#include "battle/skills/SelectEnemyAmongBulletsSkillData.h"
#include "battle/skills/SelectEnemyByHpSkillData.h"
#include "battle/skills/SelectEnemyByStateSkillData.h"
#include "battle/skills/SelectNearestEnemySkillData.h"
#include "battle/skills/SelectOfStrongestSoldierSkillData.h"
#include "battle/skills/SelectOfTargetAndPlayerSkillData.h"
#include "battle/skills/SelectRandomOfListElemet.h"
#include "battle/skills/SelectRangTargetSkillData.h"
#include "battle/skills/SelectTargetSkillData.h"
#include "battle/skills/SelectedFromSkillData.h"
#include "battle/skills/SelectedHouseSkillData.h"
#include "battle/skills/CreateVFXFromElement.h"
#include "battle/skills/CreateVFXOnSelectElement.h"
#include "battle/skills/CreateVFXFloorBulletElement.h"
#include "battle/skills/CreatBezierVFXToSelectSkillData.h"
#include "battle/skills/CreateBallisticElement.h"
#include "battle/skills/CreateLuncherSkillData.h"
#include "battle/skills/BattleWideElements.h"
#include "battle/skills/CasterSettingElements.h"
#include "battle/skills/JumpElements.h"
#include "battle/skills/MoveToDisElement.h"
#include "battle/skills/MoveToFromSkillData.h"
#include "battle/skills/MoveToSelectByLineElement.h"
#include "battle/skills/MoveToSelectByParabolaElement.h"
#include "battle/skills/PlacementElements.h"
#include "battle/skills/RotateElement.h"
#include "battle/skills/SlidingScreenSetPosSkillData.h"
#include "battle/skills/WaitElements.h"
#include "battle/skills/ChangeFromSelectedSkillData.h"
#include "battle/skills/FloorTargetSkillData.h"
#include "battle/skills/HouseFloorElements.h"
#include "battle/skills/SetBoneBySelectSkillData.h"
#include "battle/skills/SetDirecToOneSelectElement.h"
#include "battle/skills/SetFromAniToSelectSkillData.h"
#include "battle/skills/SetPosOfSelectSkillData.h"
#include "battle/skills/SkinToFloorSkillElement.h"
#include "battle/skills/CasterLookElements.h"
#include "battle/skills/FlyCoinSkillData.h"
#include "battle/skills/PlayFromCharacterAniElement.h"
#include "battle/skills/RandomSknBonePosSkillData.h"
#include "data/battledata/BattleElementRegistry.h"

#include "battle/skills/AddBuffFromSkillData.h"
#include "battle/skills/AddBuffHouseSkillData.h"
#include "battle/skills/AddBuffSelectElement.h"
#include "battle/skills/AddBuffToSelfCampSkillData.h"

#include "battle/skills/CreateCallSoldierBySelectEnemySkillData.h"
#include "battle/skills/CreateCallSoldierSkillData.h"
#include "battle/skills/DivisionSoldierSkillData.h"

// To add a kind, include its header and add a line with the same class in both places: a class
// paired with the KindName of another would still compile and answer to the wrong name. As a plain
// call this runs when the caller chooses, not during static initialisation, whose order across
// translation units the language leaves open.
void SkillElementSlots::Regist() {
    // The key is spelled Elemet, and a skill's data uses that same spelling, as the tests do.
    BattleElementRegistry::Regist<DelayTimeDestroyElemet>(DelayTimeDestroyElemet::KindName);
    // The three shapes stand in another order than in SkillCheckTP (Circle 0, Sector 1, Rect 2);
    // that does no harm, since a kind is registered by name and not by number.
    BattleElementRegistry::Regist<SelectCircleCheckElement>(SelectCircleCheckElement::KindName);
    BattleElementRegistry::Regist<SelectRectCheckElement>(SelectRectCheckElement::KindName);
    BattleElementRegistry::Regist<SelectSectorCheckElement>(SelectSectorCheckElement::KindName);
    BattleElementRegistry::Regist<SelectedAllCampSkillData>(SelectedAllCampSkillData::KindName);
    BattleElementRegistry::Regist<SelectedByCharacterSkillData>(SelectedByCharacterSkillData::KindName);
    BattleElementRegistry::Regist<SelectRayElement>(SelectRayElement::KindName);
    BattleElementRegistry::Regist<SelectEnemyAmongBulletsSkillData>(SelectEnemyAmongBulletsSkillData::KindName);
    BattleElementRegistry::Regist<SelectEnemyByHpSkillData>(SelectEnemyByHpSkillData::KindName);
    BattleElementRegistry::Regist<SelectEnemyByStateSkillData>(SelectEnemyByStateSkillData::KindName);
    BattleElementRegistry::Regist<SelectNearestEnemySkillData>(SelectNearestEnemySkillData::KindName);
    BattleElementRegistry::Regist<SelectOfStrongestSoldierSkillData>(SelectOfStrongestSoldierSkillData::KindName);
    BattleElementRegistry::Regist<SelectOfTargetAndPlayerSkillData>(SelectOfTargetAndPlayerSkillData::KindName);
    BattleElementRegistry::Regist<SelectRandomOfListElemet>(SelectRandomOfListElemet::KindName);
    BattleElementRegistry::Regist<SelectRangTargetSkillData>(SelectRangTargetSkillData::KindName);
    BattleElementRegistry::Regist<SelectTargetSkillData>(SelectTargetSkillData::KindName);
    BattleElementRegistry::Regist<SelectedFromSkillData>(SelectedFromSkillData::KindName);
    BattleElementRegistry::Regist<SelectedHouseSkillData>(SelectedHouseSkillData::KindName);
    BattleElementRegistry::Regist<NormalAttackSelectElemet>(NormalAttackSelectElemet::KindName);
    BattleElementRegistry::Regist<NormalAttackTargetElemet>(NormalAttackTargetElemet::KindName);
    // The class name reads Normol here and Normal in the two lines above, so a search for one
    // spelling misses the other.
    BattleElementRegistry::Regist<NormolAttackDelHouseMaxHPSkillData>(NormolAttackDelHouseMaxHPSkillData::KindName);
    BattleElementRegistry::Regist<RemoveAllSelectElement>(RemoveAllSelectElement::KindName);
    BattleElementRegistry::Regist<RemoveSelectedByTypeSkillData>(RemoveSelectedByTypeSkillData::KindName);
    BattleElementRegistry::Regist<ContinuousSelectionSkillData>(ContinuousSelectionSkillData::KindName);
    BattleElementRegistry::Regist<DestroyBallisticSkillData>(DestroyBallisticSkillData::KindName);

    BattleElementRegistry::Regist<AddBuffSelectElement>(AddBuffSelectElement::KindName);
    BattleElementRegistry::Regist<AddBuffFromSkillData>(AddBuffFromSkillData::KindName);
    BattleElementRegistry::Regist<AddBuffHouseSkillData>(AddBuffHouseSkillData::KindName);
    BattleElementRegistry::Regist<AddBuffToSelfCampSkillData>(AddBuffToSelfCampSkillData::KindName);
    BattleElementRegistry::Regist<CreateVFXFromElement>(CreateVFXFromElement::KindName);
    BattleElementRegistry::Regist<CreateVFXOnSelectElement>(CreateVFXOnSelectElement::KindName);
    BattleElementRegistry::Regist<CreateVFXFloorBulletElement>(CreateVFXFloorBulletElement::KindName);
    BattleElementRegistry::Regist<CreatBezierVFXToSelectSkillData>(CreatBezierVFXToSelectSkillData::KindName);
    BattleElementRegistry::Regist<CreateBallisticElement>(CreateBallisticElement::KindName);
    BattleElementRegistry::Regist<CreateLuncherSkillData>(CreateLuncherSkillData::KindName);
    BattleElementRegistry::Regist<MoveToDisElement>(MoveToDisElement::KindName);
    BattleElementRegistry::Regist<MoveToFromSkillData>(MoveToFromSkillData::KindName);
    BattleElementRegistry::Regist<MoveToSelectByLineElement>(MoveToSelectByLineElement::KindName);
    BattleElementRegistry::Regist<MoveToSelectByParabolaElement>(MoveToSelectByParabolaElement::KindName);
    BattleElementRegistry::Regist<RotateElement>(RotateElement::KindName);
    // Kinds without a header of their own name, such as this one, come in through a header that
    // holds several, so the include list is shorter than the list of calls.
    BattleElementRegistry::Regist<SetWordPositionElement>(SetWordPositionElement::KindName);
    BattleElementRegistry::Regist<SetWordDirectElement>(SetWordDirectElement::KindName);
    BattleElementRegistry::Regist<SetLocalDirectElement>(SetLocalDirectElement::KindName);
    BattleElementRegistry::Regist<SetLocalPositionElement>(SetLocalPositionElement::KindName);
    BattleElementRegistry::Regist<SetPosFllowLuncherSkillData>(SetPosFllowLuncherSkillData::KindName);
    BattleElementRegistry::Regist<SetPosOfAniBoneSkillData>(SetPosOfAniBoneSkillData::KindName);
    BattleElementRegistry::Regist<SetFromPathAtiveSkillData>(SetFromPathAtiveSkillData::KindName);
    BattleElementRegistry::Regist<SlidingScreenSetPosSkillData>(SlidingScreenSetPosSkillData::KindName);
    // Waits for a named event in the caster's animation; a change of animation also passes on, and
    // an event the skeleton data lacks passes on at once.
    BattleElementRegistry::Regist<AniEventNextSkillData>(AniEventNextSkillData::KindName);
    BattleElementRegistry::Regist<JumpElementByMaxSkillSkillData>(JumpElementByMaxSkillSkillData::KindName);
    // Passes on once a selected character stands between MinY and MaxY; when CheckTime runs out
    // first, it sends JumpIndex instead, so one of the two branches is taken.
    BattleElementRegistry::Regist<JumpElementBySelectedYSkillData>(JumpElementBySelectedYSkillData::KindName);
    // Measures the bullet's age, not the time since this element was started: begun at 0.375 s
    // with 1 s to reach, it waits 0.625 s.
    BattleElementRegistry::Regist<LimitLifeTimeNextSkillData>(LimitLifeTimeNextSkillData::KindName);
    // Passes on once, at the death of the last listed enemy or after CheckTime.
    BattleElementRegistry::Regist<NoEnemyNextSkillData>(NoEnemyNextSkillData::KindName);
    // WaitTime counts time with an empty selection, CheckTime caps the whole wait: with 1 and 5, a
    // selection emptied at 2 s passes on at 3 s, one that stays filled at 5 s.
    BattleElementRegistry::Regist<NoSelectedWaitTimeSkillData>(NoSelectedWaitTimeSkillData::KindName);
    BattleElementRegistry::Regist<WaitSelectSkillData>(WaitSelectSkillData::KindName);
    BattleElementRegistry::Regist<IsSkillStopMoveSkillData>(IsSkillStopMoveSkillData::KindName);
    // Stops the element whose Idx equals Index, and the stopped element does not pass on.
    BattleElementRegistry::Regist<RemoveActionSkillData>(RemoveActionSkillData::KindName);
    // Writes the opposite of its State to the caster: State true leaves isMaxSkillStopNorSkill
    // false.
    BattleElementRegistry::Regist<SetMaxSkillStopNorSkillStateSkillData>(SetMaxSkillStopNorSkillStateSkillData::KindName);
    // Passes on at once but keeps listening: live targets of the caster's normal attack join the
    // selection until the element is stopped.
    BattleElementRegistry::Regist<IfNorSkillSkillData>(IfNorSkillSkillData::KindName);
    // Takes its texts from the skill named by SkillID. A skill that leads back to itself, directly
    // or through another, is logged as a data error and the skill data is still returned.
    BattleElementRegistry::Regist<GetSkillDesSkillData>(GetSkillDesSkillData::KindName);
    // The changed time scale lasts as long as the bullet; its end brings back the idle scale.
    BattleElementRegistry::Regist<GameDecelerationSkillData>(GameDecelerationSkillData::KindName);
    // The opened screen closes with the bullet; a screen that fails to open is logged and the
    // chain goes on.
    BattleElementRegistry::Regist<ShowUISkillData>(ShowUISkillData::KindName);
    // Plays AudioName when IsSameAudio is set, when the house is selected or when nobody is;
    // AudioName1 is for a selection of enemies alone.
    BattleElementRegistry::Regist<PlayAudioSkillData>(PlayAudioSkillData::KindName);
    // Placement from the selection and the house's storeys.
    BattleElementRegistry::Regist<ChangeFromSelectedSkillData>(ChangeFromSelectedSkillData::KindName);
    // This kind and the three below take their character from SkillPlacement::FirstSelected. This
    // one and SetPosOfSelectSkillData act on the bullet's own transform, the other two on a child
    // of the caster's skeleton.
    BattleElementRegistry::Regist<SetDirecToOneSelectElement>(SetDirecToOneSelectElement::KindName);
    BattleElementRegistry::Regist<SetPosOfSelectSkillData>(SetPosOfSelectSkillData::KindName);
    BattleElementRegistry::Regist<SetBoneBySelectSkillData>(SetBoneBySelectSkillData::KindName);
    BattleElementRegistry::Regist<SetFromAniToSelectSkillData>(SetFromAniToSelectSkillData::KindName);
    BattleElementRegistry::Regist<FloorActiveSkillData>(FloorActiveSkillData::KindName);
    BattleElementRegistry::Regist<FloorNumDelSkillData>(FloorNumDelSkillData::KindName);
    BattleElementRegistry::Regist<FloorParentSkillData>(FloorParentSkillData::KindName);
    BattleElementRegistry::Regist<FloorPlayerRemoveSkillData>(FloorPlayerRemoveSkillData::KindName);
    BattleElementRegistry::Regist<SkinToFloorSkillElement>(SkinToFloorSkillElement::KindName);
    BattleElementRegistry::Regist<RemoveFloorSkillData>(RemoveFloorSkillData::KindName);
    BattleElementRegistry::Regist<FloorTargetSkillData>(FloorTargetSkillData::KindName);
    // How the caster looks and plays, and the coin show.
    BattleElementRegistry::Regist<PlayFromCharacterAniElement>(PlayFromCharacterAniElement::KindName);
    BattleElementRegistry::Regist<ChangeFromIdleAniElement>(ChangeFromIdleAniElement::KindName);
    BattleElementRegistry::Regist<ChangeFromWalkAniElement>(ChangeFromWalkAniElement::KindName);
    BattleElementRegistry::Regist<ChangeFromSkinSkillData>(ChangeFromSkinSkillData::KindName);
    BattleElementRegistry::Regist<RandomSknBonePosSkillData>(RandomSknBonePosSkillData::KindName);
    BattleElementRegistry::Regist<FlyCoinSkillData>(FlyCoinSkillData::KindName);
    // Summoning.
    BattleElementRegistry::Regist<CreateCallSoldierSkillData>(CreateCallSoldierSkillData::KindName);
    BattleElementRegistry::Regist<CreateCallSoldierBySelectEnemySkillData>(
        CreateCallSoldierBySelectEnemySkillData::KindName);
    BattleElementRegistry::Regist<DivisionSoldierSkillData>(DivisionSoldierSkillData::KindName);
}
