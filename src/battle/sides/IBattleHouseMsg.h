/*
 * Sets the calls through which shared battle code drives a mode's house, chiefly its floors, its
 * hurt flash and its death.
 */
#pragma once

namespace engine {
class Transform;
}
class HouseContr;

/// What a battle mode's house side does.
class IBattleHouseMsg {
public:
    virtual ~IBattleHouseMsg() = default;
    virtual void Install() = 0;
    virtual int GetMaxShowFloor() = 0;
    virtual engine::Transform* GetFloorTrans(int aFloor) = 0;
    virtual void SetFloorParent(engine::Transform* parent, int aFloor) = 0;
    virtual void SetFloorActive(int aFloor, bool isActive) = 0;
    virtual void DelFloorNum() = 0;
    virtual void HouseDie(HouseContr* houseContr) = 0;
    // Asked for on a hit by BattleHouseManager::OnHouseHurtAni.
    virtual void RedSprite() = 0;
    virtual void Uninstall() = 0;
};
