#pragma once
#include <optional>

#include "battle/modes/InstanceGameMgrBase.h"
#include "config/CharFragInstanceLevelConfig.h"
#include "framework/Singleton.h"

class BuffActionContr;

/// The game manager of the character-fragment instance battles: the instance steps with
/// the friend bonds, fitments and hospital as pre-battle buffs. One instance for the whole
/// run; main thread only.
class CharFragInstanceGameMgr : public InstanceGameMgrBase,
                                public NuvoFramework::Singleton::Singleton<CharFragInstanceGameMgr> {
public:
    static constexpr const char* SkillBarPath = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceScene";
    static constexpr const char* BattleHudPath = "Prefabs/UI/CharFragInstance/Canvas_CharFragInstanceSceneHud";

    CharFragInstanceGameMgr()
        : InstanceGameMgrBase({"CharFragInstanceGameMgr", BattleTP::CharFragInstance, SkillBarPath, BattleHudPath}) {}

    /// A copy of the level being fought; empty while idle or when the row is missing.
    std::optional<CharFragInstanceLevelConfig> CurStageConfig;

    /// As the main battle's, over this mode's sides.
    BuffActionContr* BattleAddBuff(int aBuffID, int aLevel, int aFrom, int ofID);
    void SendBuff(int aBuffID, int aLevel, int aFrom, int ofID);

private:
    void TakeLevel() override;
    void ForgetLevel() override { CurStageConfig.reset(); }
    std::string LevelBackground() override { return CurStageConfig ? CurStageConfig->BG : std::string(); }
    void ReadyStartBuff() override;
};
