#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "battle/CharacterActionBaseStruct.h"
#include "battle/CharacterContrBase.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

/// An enemy, a soldier, a trap or an other-camp character: created from a soldier row,
/// registered with its camp's list, dying and removed through the battle manager.
class ExComHurt;

class CharacterActionControl : public CharacterContrBase {
public:
    /// The name of the component in templates.
    static constexpr const char* TypeName = "CharacterActionControl";
    static constexpr const char* NoMaxHpError = "CharacterActionControl id:{0}  最大血量为0";

    CharacterActionBaseStruct soldierConfig;
    /// Deadline in seconds lived; -1 unlimited.
    float LifeTime = -1;
    bool isDeadAniEnd = false;
    /// The damage numbers, taken from their pool at initialisation when the character
    /// has HP; gone with the battle's widgets.
    std::weak_ptr<ExComHurt> exComHurt;
    /// Child "HurtUITrans": where the damage numbers float.
    engine::Ref<engine::Transform> hurtUITranRoot;

    /// A character from soldier row `soldierId`: its template spawned (pooled when the
    /// pools hold it) under `parent` at world position `pos`, named "<ID>_<instance id>",
    /// with HP and maximum HP `hp`, move speed drawn from the action row and no critical
    /// values, then initialised. Null when a row or the template is missing.
    static CharacterActionControl* Spawn(int soldierId, engine::Transform* parent, engine::Vector3 pos,
                                         std::int64_t attack, std::int64_t hp, CharacterTP kind, CampTP camp,
                                         int level, int star);

    /// Stores the soldier values, then runs the initialisation by id.
    void Inite(const CharacterActionBaseStruct& data, const CharAttr& attr, CharacterTP kind, CampTP camp, int level,
               int star);
    /// Nothing when already initialised.
    void Inite(int id, const CharAttr& attr, CharacterTP kind, CampTP camp, int level, int star) override;
    /// Moves the character from its camp's list to the new camp's; a trap keeps its camp.
    void ChangeCamp(CampTP camp) override;
    /// Damage through the defence filters (never turned into healing), or healing; HP
    /// below 1 is a death, announced with `CharacterDie` [this, attacker].
    void Attacked(std::int64_t value, CharacterContrBase* attacker, int skillId, bool isCritical,
                  bool isRebound) override;
    // The skeleton comes with the characters' animation.
    void PlayIdleAni() override {}
    void PlayWalkAni() override {}
    void PlayAni(const std::string&, bool, bool, float, std::function<void()> onComplete) override {
        if (onComplete) onComplete();
    }

    /// Starts the death: the battle manager keeps the character until it is removed.
    /// Nothing when already dead.
    void RecoveryDestroy();
    /// Removes the character from the battle at once, whatever its state.
    void DestroyDic();

protected:
    void Awake() override;

private:
    /// Takes the damage numbers, or logs a character without HP.
    void TakeWidgets();
    /// Death bookkeeping shared by both ends of a life.
    void ResetOnDeath();
    /// Raises `DieBack`.
    void AfterCleanUp();
    /// The fading character leaves its side: enemies and others are reported dead to the
    /// enemy side, player soldiers leave the soldier list.
    void ReportDeathToSide();
    /// The character leaves the scene once its death has played out.
    void CheckRemove();
    void LeaveCampList(CampTP camp);
    void JoinCampList(CampTP camp);

    /// Handed to the resource system (pooled or destroyed) since the last initialisation.
    bool removed_ = false;
};
