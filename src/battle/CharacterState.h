#pragma once

/// What a buff holds on its host; the host counts holders per state.
enum class CharacterState {
    Other = 0,
    Vertigo = 1,
    Repel = 2,
    Decelerate = 3,
    Charm = 4,
    Deposit = 5,
    Invincible = 6,
    StopAttack = 7,
    StopMove = 8,
    AddSpeed = 9,
};
