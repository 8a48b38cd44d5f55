#pragma once

/// The ids of a character's own event bus. Behaviour graphs use any other number for
/// their own chains. A camp change has an id of its own, so that listeners of a removed
/// state do not take a camp change for one.
enum class CharacterEventTP {
    Other = -1,
    Inite = 1,
    NorSkill = 2,
    PassiveSkill = 3,
    DieFront = 4,
    DieBack = 5,
    AddBuff = 6,
    AddState = 7,
    OtherSkill = 8,
    ChangeTarget = 9,
    ArrveTarget = 10,
    RemoveBuff = 11,
    RemoveSkill = 12,
    RemoveState = 13,
    ChangeSkillIconState = 14,
    Hurted = 15,
    MaxSkill = 16,
    Attack = 17,
    NorSkillAttackBegin = 18,
    CriticalAttack = 19,
    WillMaxSkill = 20,
    WillRemoveMaxSkill = 21,
    HPChange = 22,
    ChangeCamp = 23,
};
