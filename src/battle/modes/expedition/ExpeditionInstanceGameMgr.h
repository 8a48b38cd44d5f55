#pragma once
#include <memory>

#include "battle/modes/InstanceGameMgrBase.h"
#include "data/progression/ExpeditionInstanceLevelData.h"
#include "framework/Singleton.h"

/// The game manager of the battles on the expedition map: the instance steps, without
/// attribution events, with the buffs gathered on the map added to the usual pre-battle
/// buffs, and every screen closed at the teardown. One instance for the whole run; main
/// thread only.
class ExpeditionInstanceGameMgr : public InstanceGameMgrBase,
                                  public NuvoFramework::Singleton::Singleton<ExpeditionInstanceGameMgr> {
public:
    static constexpr const char* SkillBarPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceScene";
    static constexpr const char* BattleHudPath = "Prefabs/UI/ExpeditionInstance/Canvas_ExpeditionInstanceSceneHud";

    ExpeditionInstanceGameMgr()
        : InstanceGameMgrBase(
              {"ExpeditionInstanceGameMgr", BattleTP::ExpeditionInstance, SkillBarPath, BattleHudPath, true}) {}

    /// The map point being fought (the description's custom data); null while idle.
    std::shared_ptr<ExpeditionInstanceLevelData> curLevelData;

    /// Records a buff in this mode's sides' tables: trap buffs record nothing, and a
    /// random role's buffs go under its id without the sign (hired roles are negative).
    void SendBuff(int aBuffID, int aLevel, int aFrom, int ofID);

private:
    void TakeLevel() override;
    void ForgetLevel() override { curLevelData.reset(); }
    // The path comes from the save record: only one of the stage's own backgrounds loads.
    std::string LevelBackground() override { return curLevelData ? curLevelData->CheckedBgPath() : std::string(); }
    void ReadyStartBuff() override;
};
