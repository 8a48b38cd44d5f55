#pragma once
#include <map>
#include <memory>
#include <vector>

#include "battle/sides/ABBattleHouseMgr.h"
#include "battle/ISceneManager.h"
#include "engine/anim/TweenAnimation.h"
#include "framework/Singleton.h"

/// The current battle mode's house side, for code that does not know the mode. Every
/// member but `OnHouseHurtAni` forwards to the mode manager that the last `Install`
/// selected; before the first `Install` the parts read as null and the operations do
/// nothing.
class BattleHouseManager : public NuvoFramework::Singleton::Singleton<BattleHouseManager>, public ISceneManager {
public:
    ABBattleHouseMgr* CurBattleHouseMgr = nullptr;
    /// The hurt tween on the mode's house root, found at install.
    engine::Ref<engine::TweenAnimation> hurtAnimation;

    /// Selects the mode manager of the battle's mode, installs it and finds its hurt tween.
    void Install() override;
    void Uninstall() override;
    void OnUpdate() override {}
    /// A damaging hit on the house: its hurt tween restarts unless it is playing, then the
    /// house flashes.
    void OnHouseHurtAni();

    engine::Transform* HouseRoot();
    engine::Transform* HouseHpPivot();
    std::vector<engine::Ref<engine::Transform>>* PlayerPosList();
    engine::Transform* BuildRoot();
    BuffRootContr* BuffContrMsg();
    HouseContr* Contr();
    BuffLevelTable* HouseBridsBuffDic();
    int orgMaxFloor();
    int MaxFloor();

    int GetMaxShowFloor();
    engine::Transform* GetFloorTrans(int aFloor);
    void SetFloorParent(engine::Transform* parent, int aFloor);
    void SetFloorActive(int aFloor, bool isActive);
    void DelFloorNum();
    void HouseDie(HouseContr* houseContr);
};

HD_SINGLETON_EXTERN(BattleHouseManager);
