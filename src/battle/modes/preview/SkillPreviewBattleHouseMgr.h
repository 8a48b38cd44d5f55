#pragma once
#include "battle/sides/ABBattleHouseMgr.h"
#include "framework/Singleton.h"

/// The skill preview's house: exactly the description's HP, no common buff share, no
/// house buffs.
class SkillPreviewBattleHouseMgr : public ABBattleHouseMgr, public NuvoFramework::Singleton::Singleton<SkillPreviewBattleHouseMgr> {
protected:
    void OnSceneReadyEnd(MsgArgs* args) override;
};
