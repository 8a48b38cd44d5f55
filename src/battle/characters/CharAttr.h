#pragma once
#include <cstdint>

/// A character's starting attributes, copied into the character at initialisation.
struct CharAttr {
    std::int64_t HP = 0;
    /// The base of later maximum-HP recomputations.
    std::int64_t MaxHP = 0;
    std::int64_t Attack = 0;
    /// World units per second.
    float Speed = 0;
    float BackSpeed = 0;
    /// 0 to 1.
    float CriticaHitProbability = 0;
    float CriticaHit = 0;

    CharAttr() = default;
    CharAttr(std::int64_t hp, std::int64_t maxHp, std::int64_t attack, float speed, float criticaHitProbability,
             float criticaHit, float backSpeed)
        : HP(hp), MaxHP(maxHp), Attack(attack), Speed(speed), BackSpeed(backSpeed),
          CriticaHitProbability(criticaHitProbability), CriticaHit(criticaHit) {}
};
