#pragma once
#include "battle/sides/ABBattlePlayerMgr.h"
#include "framework/Singleton.h"

/// The skill preview's line-up: its roles never make a normal attack nor run a passive
/// skill, and take no buffs or guides; the preview screen makes them cast.
class SkillPreviewBattlePlayerMgr : public ABBattlePlayerMgr, public NuvoFramework::Singleton::Singleton<SkillPreviewBattlePlayerMgr> {
public:
    /// The first seated role with config id `roleId`; null when none is seated.
    PlayerContr* GetPlayerById(int roleId);

protected:
    void AfterSeating() override;
    void OnSceneReadyEnd(MsgArgs* args) override;
};
