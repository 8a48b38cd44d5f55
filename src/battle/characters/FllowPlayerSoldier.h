#pragma once
#include "battle/characters/CharacterContrBase.h"
#include "engine/anim/SkeletonPlayer.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class CharacterActionControl;
class PlayerContr;

/// On a role's template: a player soldier that follows the role. The soldier starts
/// whenever the role is initialised and from then on hears every event of its role as
/// the event's id + 1000, so its behaviours can react to what the role does.
class FllowPlayerSoldier : public engine::Behaviour {
public:
    static constexpr const char* TypeName = "FllowPlayerSoldier";
    /// Offset of a role's event ids on the soldier's bus.
    static constexpr int RelayOffset = 1000;

    /// The soldier's row in the soldier table.
    int SoldierID = 0;
    /// The role: set in the template, else the nearest one above this object.
    engine::Ref<PlayerContr> ParentContr;
    /// The soldier: set in the template, else the one on this object.
    engine::Ref<CharacterActionControl> SelfContr;
    engine::Ref<engine::SkeletonPlayer> SelfAni;

    /// Initialises the soldier from its rows, in the player's camp at the role's level
    /// and star, with the roles' battle buffs.
    void OnInite(int id, const CharacterContrBase::EventArgs& args);
    /// Raises `id` + 1000 with the same arguments on the soldier.
    void OnBroadcastListening(int id, const CharacterContrBase::EventArgs& args);

    /// The settings of a template: "SoldierID", and "ParentContr", "SelfContr",
    /// "SelfAni" as node paths.
    static void Register();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void OnRoleEvent(int id, const CharacterContrBase::EventArgs& args);
    bool following_ = false;
};
