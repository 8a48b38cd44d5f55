#pragma once
#include <cstdint>
#include <string>

#include "battle/CharacterActionBaseStruct.h"
#include "battle/CharacterContrBase.h"
#include "engine/math/Vector3.h"

namespace engine {
class Transform;
}

/// An enemy, a soldier, a trap or an other-camp character: created from a soldier row,
/// registered with its camp's list, dying and removed through the battle manager.
class CharacterActionControl : public CharacterContrBase {
public:
    /// The name of the component in templates.
    static constexpr const char* TypeName = "CharacterActionControl";

    CharacterActionBaseStruct soldierConfig;
    /// Deadline in seconds lived; -1 unlimited.
    float LifeTime = -1;
    bool isDeadAniEnd = false;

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

    /// Starts the death: the battle manager keeps the character until it is removed.
    /// Nothing when already dead.
    void RecoveryDestroy();
    /// Removes the character from the battle at once, whatever its state.
    void DestroyDic();

private:
    /// Death bookkeeping shared by both ends of a life.
    void ResetOnDeath();
    /// The character leaves the scene once its death has played out.
    void CheckRemove();
    void LeaveCampList(CampTP camp);
    void JoinCampList(CampTP camp);

    /// Handed to the resource system (pooled or destroyed) since the last initialisation.
    bool removed_ = false;
};
