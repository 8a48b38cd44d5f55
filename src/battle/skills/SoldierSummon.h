#pragma once
#include <cstdint>
#include <string>

#include "battle/CampTP.h"
#include "battle/CharacterTP.h"
#include "engine/math/Vector3.h"

class BattleSkillBulletControl;
class BattleSkillElementBase;
class CharacterActionControl;
class CharacterContrBase;
namespace engine {
class Transform;
}

/// The members both summoners read from a skill file, with the level rule they share.
struct CallSoldierValues {
    template <class Self, class IO>
    static void Fields(Self& self, IO& io) {
        io("IsFloorSelfAttr", self.IsFloorSelfAttr);
        io("Attr", self.Attr);
        io("SoldierID", self.SoldierID);
        io("CreateSpceTime", self.CreateSpceTime);
        io("IsCreateEndNent", self.IsCreateEndNent);
        io("SoldierLifeTime", self.SoldierLifeTime);
        io("TimeUpRota", self.TimeUpRota);
        io("CreateInFrom", self.CreateInFrom);
        io("ParentPth", self.ParentPth);
        io("IsParentIdleRoot", self.IsParentIdleRoot);
        io("IsUseFromAttack", self.IsUseFromAttack);
        io("AttackUseRota", self.AttackUseRota);
        io("AttackUpRota", self.AttackUpRota);
        io("IsUseFromHP", self.IsUseFromHP);
        io("HPUseRota", self.HPUseRota);
        io("HPUpRota", self.HPUpRota);
        io("Attack", self.Attack);
        io("HP", self.HP);
    }
    /// The soldiers take the caster's original camp; otherwise `Attr`.
    bool IsFloorSelfAttr = true;
    /// A `CampTP`.
    int Attr = 0;
    int SoldierID = 0;
    /// Seconds between batches or waves, before a random factor in [0.8, 1.1].
    float CreateSpceTime = 0;
    /// Continue only once every soldier is made; off: after the first batch or wave.
    bool IsCreateEndNent = true;
    /// Seconds each soldier lives; -1 until killed.
    float SoldierLifeTime = -1;
    float TimeUpRota = 0;
    /// Birth points are local to the caster (or the anchor), or to its descendant `ParentPth`.
    bool CreateInFrom = false;
    std::string ParentPth;
    /// With `CreateInFrom`: leave the soldiers where they are born, unparented.
    bool IsParentIdleRoot = false;
    bool IsUseFromAttack = false;
    float AttackUseRota = 0;
    float AttackUpRota = 0;
    bool IsUseFromHP = false;
    float HPUseRota = 0;
    float HPUpRota = 0;
    std::int64_t Attack = 0;
    std::int64_t HP = 0;
};

/// What one use of a summoner works out at its start.
struct SummonPlan {
    CampTP TP = CampTP::Player;
    CharacterTP characterTP = CharacterTP::PlayerCall;
    std::int64_t Attack = 0;
    std::int64_t HP = 0;
};

/// Helpers the summoning elements share. Main thread only.
class SoldierSummon {
public:
    /// The buff a summoner's caster hands on to its soldiers.
    static constexpr int InheritedBuff = 40112;

    /// Enemy camp: `EnemyCall`; player camp: `PlayerCall`; any other: `OtherCall`.
    static CharacterTP KindOf(CampTP camp);
    /// Nearest whole number, halves to the even neighbour.
    static std::int64_t Round(double v);
    /// Camp, kind, attack and HP for `bullet`'s caster; `equipValue` weakens a share of
    /// the caster's attack.
    static SummonPlan Prepare(const BattleSkillBulletControl& bullet, const CallSoldierValues& v, float equipValue);
    /// A soldier at `pos`: local to `parent` when it is given (and kept under it unless
    /// `IsParentIdleRoot`), else a world position; with its life time and the caster's
    /// inherited buff. Null when the battle made none.
    static CharacterActionControl* Make(const CallSoldierValues& v, const SummonPlan& plan, CharacterContrBase* caster,
                                        engine::Transform* parent, engine::Vector3 pos);
    /// Gives `soldier` the caster's live inherited buff, ending when the caster's does.
    static void InheritBuff(CharacterContrBase* caster, CharacterActionControl* soldier);
    /// Tells the listeners a batch or wave of `soldierId` was made.
    static void Announce(int soldierId);
    /// The level rule of a copy: life time, attack and HP from the soldier row, and the
    /// description values. `createSum`, when given, is the batch summoner's total with its
    /// growth `sumUpRota` and base `baseSum`.
    static void SetLevel(CallSoldierValues& self, const CallSoldierValues& master, const BattleSkillElementBase& element,
                         int* createSum, float sumUpRota, int baseSum);
};
