#pragma once
#include <map>
#include <vector>

#include "battle/CampTP.h"
#include "battle/characters/CharacterActionControl.h"
#include "battle/CharacterTP.h"
#include "battle/ISceneManager.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/math/Vector3.h"
#include "framework/MsgManager.h"
#include "framework/Singleton.h"

/// The player's traps in a main battle: placed on the scene's trap points at the install,
/// given their buff tables when the scene is ready and removed at the teardown. Only the
/// main mode installs it; the modes' pre-battle steps write the two tables. Main thread only.
class BattleTrapManager : public NuvoFramework::Singleton::Singleton<BattleTrapManager>, public ISceneManager {
public:
    /// The placed traps in placement order; entries that are gone read as null.
    std::vector<engine::Ref<CharacterActionControl>> TrapList;
    /// The trap id of each placed trap, at its index in `TrapList`.
    std::vector<int> TrapIDList;
    /// The battle scene's "@Trap", the traps' parent; null while no battle is installed.
    engine::Ref<engine::Transform> m_trapRoot;
    /// Buff id to level, for every trap.
    std::map<int, int> TrapBridsBuffDic;
    /// Trap id to its own table of buff id to level.
    std::map<int, std::map<int, int>> TrapOfIDBridsBuffDic;
    /// World positions of the trap points "@Trap/BirdPos/TrapBird<i>", by point index.
    std::vector<engine::Vector3> m_PosArray;

    /// Places the player's traps (`TrapManager.GetTrapData`) in the battle scene and waits
    /// for `SceneReadyEnd` and `EndGame`.
    void Install() override;
    /// Places trap `trapID` on point `posIndex` at its current attack and star; `aLevel`
    /// does not count. Nothing for a point the scene does not have, or when the trap's
    /// rows or template are missing.
    void PushTrap(int posIndex, int trapID, int aLevel, CharacterTP aCharacterTP, CampTP aCampTP);
    /// Empties both tables, stops waiting, removes the traps at once and forgets the root.
    void Uninstall() override;
    void OnUpdate() override {}
    /// Empties both buff tables; every battle's teardown calls it, so no mode's
    /// pre-battle buffs reach a later battle.
    void ClearBuffTables();

    /// Gives every trap the all-traps buffs, then its own id's buffs.
    void OnSceneReadyEnd(MsgArgs* msg);
    void OnEndGame(MsgArgs*) {}

private:
    void ReadTrapPoints(engine::Transform* points);
    MsgManager::Handler SceneReadyHandler() {
        return MsgManager::MsgDelegate::Bind(this, &BattleTrapManager::OnSceneReadyEnd);
    }
    MsgManager::Handler EndGameHandler() { return MsgManager::MsgDelegate::Bind(this, &BattleTrapManager::OnEndGame); }
    bool listening_ = false;
};

HD_SINGLETON_EXTERN(BattleTrapManager);
