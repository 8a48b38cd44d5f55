#pragma once
#include <memory>

#include "battle/modes/InstanceGameMgrBase.h"
#include "data/progression/DebuffInstanceLevelData.h"
#include "framework/Singleton.h"

/// The game manager of the debuff instance battles: the instance steps with the generated
/// level's own debuffs recorded before the sides install. One instance for the whole run;
/// main thread only.
class DebuffInstanceGameMgr : public InstanceGameMgrBase,
                              public NuvoFramework::Singleton::Singleton<DebuffInstanceGameMgr> {
public:
    static constexpr const char* SkillBarPath = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceScene";
    static constexpr const char* BattleHudPath = "Prefabs/UI/DebuffInstance/Canvas_DebuffInstanceSceneHud";

    DebuffInstanceGameMgr()
        : InstanceGameMgrBase({"DebuffInstanceGameMgr", BattleTP::DebuffInstance, SkillBarPath, BattleHudPath}) {}

    /// The level being fought (the description's custom data); null while idle.
    std::shared_ptr<DebuffInstanceLevelData> curLevelData;

    /// Records a buff in this mode's sides' tables; trap buffs record nothing.
    void SendBuff(int aBuffID, int aLevel, int aFrom, int ofID);

private:
    void TakeLevel() override;
    void ForgetLevel() override { curLevelData.reset(); }
    std::string LevelBackground() override;
    void ReadyStartBuff() override;
};
