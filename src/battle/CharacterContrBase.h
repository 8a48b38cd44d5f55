#pragma once
#include <cstdint>
#include <memory>

#include "battle/CampTP.h"
#include "battle/CharAttr.h"
#include "battle/CharacterTP.h"
#include "battle/buffs/BuffRootContr.h"
#include "engine/core/Component.h"

struct CharacterActionConfig;

/// The base of every battle character: its camp and kind, its attributes and HP.
/// Owned by its scene object; battle code holds characters as `engine::Ref`s.
class CharacterContrBase : public engine::Behaviour {
public:
    /// Camp at the end of the last initialisation.
    CampTP orCampTP = CampTP::Player;
    /// The action row (ranges, speeds); null until an initialisation names one.
    const CharacterActionConfig* characterConfig = nullptr;
    CharAttr BaseAttr;
    /// Config id: soldier, enemy, trap, role or house id.
    int ID = 0;
    bool isInite = false;
    CampTP CampType = CampTP::Player;
    CharacterTP CharacterType = CharacterTP::None;
    std::shared_ptr<BuffRootContr> buffManager = std::make_shared<BuffRootContr>();

    int Level() const { return level_; }
    int Star() const { return star_; }
    std::int64_t HP() const { return _hp; }
    void SetHP(std::int64_t value) { _hp = value; }
    std::int64_t MaxHp() const { return _maxHp; }
    /// HP is lowered to the new maximum when above it.
    void SetMaxHp(std::int64_t value);
    std::int64_t Attack() const { return attack_; }
    float Speed() const { return speed_; }
    float MoveBackSpeed() const { return moveBackSpeed_; }
    float CriticaHitProbability() const { return criticaHitProbability_; }
    float CriticaHit() const { return criticaHit_; }
    bool isDead() const { return isDead_; }
    void SetIsDead(bool dead) { isDead_ = dead; }
    bool IsCanSelected() const { return isCanSelected_; }
    void SetIsCanSelected(bool on) { isCanSelected_ = on; }

    virtual void ChangeCamp(CampTP camp);
    /// Resets the character for a new life with these values.
    virtual void Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star);

protected:
    void OnDestroy() override;

    std::int64_t _hp = 0;
    std::int64_t _maxHp = 0;
    std::int64_t attack_ = 0;
    float speed_ = 0;
    float moveBackSpeed_ = 0;
    float criticaHitProbability_ = 0;
    float criticaHit_ = 0;

private:
    int level_ = 0;
    int star_ = 0;
    bool isDead_ = false;
    bool isCanSelected_ = true;
};
